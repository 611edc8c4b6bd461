#pragma once
// Binds keys of a control to a window's handler (F5 search, Enter load, F10 reference book ...).

#include <functional>

class QWidget;

namespace app {

// Calls handler(key) for every key press on the widget (and on an editable combo's line edit);
// when the handler returns true the key is consumed.
void on_key_down(QWidget* widget, std::function<bool(int key)> handler);

// Calls handler for one key only and consumes it.
void on_key(QWidget* widget, int key, std::function<void()> handler);

// Enter on the widget moves the focus to the next control in tab order that takes it (a shown,
// enabled control with tab focus, not a part of the widget itself).
void enter_moves_focus(QWidget* widget);

inline bool is_enter(int key) { return key == 0x01000004 || key == 0x01000005; }  // Return, Enter

}  // namespace app
