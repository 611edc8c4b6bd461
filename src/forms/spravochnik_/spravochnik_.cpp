#include "forms/spravochnik_/spravochnik_.h"

namespace forms {

TSprav::TSprav(app::TDM& tdm, QWidget* parent)
    : app::Window(tdm, parent, QStringLiteral("TSprav"), QStringLiteral("Справочники")) {}

}  // namespace forms
