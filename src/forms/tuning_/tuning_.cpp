#include "forms/tuning_/tuning_.h"

namespace forms {

Ttuning::Ttuning(app::TDM& tdm, QWidget* parent)
    : app::Window(tdm, parent, QStringLiteral("Ttuning"), QStringLiteral("Настройки")) {}

}  // namespace forms
