#pragma once
// The settings window: the database ini file's options and the session constants.

#include "app/window.h"

namespace forms {

class Ttuning : public app::Window {
  Q_OBJECT
 public:
  explicit Ttuning(app::TDM& tdm, QWidget* parent = nullptr);
};

}  // namespace forms
