/*
 * Constructs the settings holder, leaving its lifetime to the QObject parent.
 */
#include "ui/SaveDialogComponent.h"

SaveDialogComponent::SaveDialogComponent(QObject* parent) : QObject(parent) {}
