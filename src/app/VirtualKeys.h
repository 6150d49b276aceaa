#pragma once

#include <QString>
#include <Qt>

class QKeyEvent;

// Key codes and modifier bits as the key-pressed event delivers them
// (app/VirtualKeyCodes.h), built from Qt's key and modifiers, so that
// keys made up by tests (which carry no native codes) come out the same as
// real ones.
namespace VirtualKeys {

// The virtual-key code of `key`; the keypad's digits, minus, decimal point
// and divide give the codes of the main keys. 0 for a key without a code.
int CodeOf(int key, Qt::KeyboardModifiers modifiers);
// The modifier bits held while `key` went down; a modifier key's own bit is
// left out of the event that the key itself causes.
int ModifierBitsOf(int key, Qt::KeyboardModifiers modifiers);

struct KeyStroke {
    int code;
    int modifiers;
    QString text;  // the characters that the key types; empty for keys that type none
};
KeyStroke StrokeOf(const QKeyEvent& event);

}  // namespace VirtualKeys
