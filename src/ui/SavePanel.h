/*
 * Declares the object that answers the save buttons; it holds its window, store, run controller
 * and prompts by reference, so they must outlive it.
 */
#pragma once

#include <QObject>

class QWidget;
class ResultStore;
class RunController;
class UserPrompts;

// Handlers of the two save buttons.
class SavePanel final : public QObject {
    Q_OBJECT
public:
    SavePanel(QWidget& window, const ResultStore& store, const RunController& run,
              UserPrompts& prompts);

    void SaveMailboxAddresses();
    void SaveAccountNumbers();

private:
    QWidget& window_;
    const ResultStore& store_;
    const RunController& run_;
    UserPrompts& prompts_;
};
