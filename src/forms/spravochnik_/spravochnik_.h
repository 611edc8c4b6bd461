#pragma once
// The reference books editor: one tab per small catalogue, rows added and changed, never deleted.

#include "app/window.h"

namespace forms {

class TSprav : public app::Window {
  Q_OBJECT
 public:
  explicit TSprav(app::TDM& tdm, QWidget* parent = nullptr);
};

}  // namespace forms
