#pragma once
// A reference-books tab told as data: its fields, grid, statements and duplicate rule. Most tabs
// are nothing more; the few with behaviour of their own add it in own_tabs.h.

#include "app/reference_lists.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace forms::sprav {

enum class Input {
  Text,     // QLineEdit
  Digits,   // QLineEdit with the digit filter
  Decimal,  // QLineEdit with the decimal filter
  Check,    // QCheckBox; written as 1 or 0
  Date,     // QDateEdit; written as a date
  Lookup,   // app::LookupCombo filled by lookup_sql; written as the selected id
  Choice,   // QComboBox of fixed items, or (editable) a combo its tab fills; written as its text
};

struct Field {
  QString name;   // the form's component name (Edit1, ComboBox3 ...), also the objectName
  QString label;  // the label beside it; empty for none
  Input input = Input::Text;
  bool upper = true;       // typed text is forced to upper case
  int max_length = 0;      // 0: no limit
  bool read_only = false;  // the ID fields
  bool editable = false;   // Lookup / Choice: any text may be typed
  QString initial;         // design text

  // Normalising before an add (each written back into the field): trimmed, upper-cased, an
  // empty text becomes "0", padded on the left with "0" to two characters.
  bool trim = false;
  bool upper_on_add = false;
  bool zero_if_empty = false;
  bool zero_on_change = false;  // an empty text becomes "0" before a change as well
  bool pad = false;
  bool as_number = false;  // a digit text written as an integer

  // Lookup: the list and the default selected after filling.
  QString lookup_sql;
  QString lookup_text;
  QString lookup_id;
  const app::ReferenceList* default_list = nullptr;  // whose session default is selected after filling
  bool keep_after_write = false;  // the item selected before an add or change is selected again

  // Choice: the fixed items and the one selected at creation.
  QStringList items;
  int initial_index = 0;

  // The column of the tab's pick statement that the row pick reads into this field.
  QString pick_column;

  // A button beside the field ("..." of the template file).
  QString button_name;
  QString button_text;

  // Builders, so that a tab's fields read as one line each.
  Field trimmed() const { return with([](Field& f) { f.trim = true; }); }
  Field upper_trimmed() const { return with([](Field& f) { f.trim = f.upper_on_add = true; }); }
  Field limited(int n) const { return with([n](Field& f) { f.max_length = n; }); }
  Field zero_when_empty() const { return with([](Field& f) { f.zero_if_empty = true; }); }
  Field zero_before_change() const { return with([](Field& f) { f.zero_on_change = true; }); }
  Field padded() const { return with([](Field& f) { f.pad = true; }); }
  Field number() const { return with([](Field& f) { f.as_number = true; }); }
  Field mixed_case() const { return with([](Field& f) { f.upper = false; }); }
  Field read_only_field() const { return with([](Field& f) { f.read_only = true; }); }
  Field typed() const { return with([](Field& f) { f.editable = true; }); }
  Field initially(const QString& design_text) const { return with([&](Field& f) { f.initial = design_text; }); }
  Field kept_after_write() const { return with([](Field& f) { f.keep_after_write = true; }); }
  Field picked_from(const QString& column) const { return with([&](Field& f) { f.pick_column = column; }); }
  Field with_default(const app::ReferenceList& list) const { return with([&](Field& f) { f.default_list = &list; }); }
  Field with_button(const QString& name, const QString& caption) const {
    return with([&](Field& f) {
      f.button_name = name;
      f.button_text = caption;
    });
  }

 private:
  template <typename Change>
  Field with(Change change) const {
    Field f = *this;
    change(f);
    return f;
  }
};

inline Field field_of(const QString& name, const QString& label, Input input) {
  Field f;
  f.name = name;
  f.label = label;
  f.input = input;
  return f;
}
inline Field text(const QString& name, const QString& label) { return field_of(name, label, Input::Text); }
inline Field digits(const QString& name, const QString& label) { return field_of(name, label, Input::Digits); }
inline Field decimal(const QString& name, const QString& label) { return field_of(name, label, Input::Decimal); }
inline Field check(const QString& name, const QString& label) { return field_of(name, label, Input::Check); }
inline Field date(const QString& name, const QString& label) { return field_of(name, label, Input::Date); }
inline Field lookup(const QString& name, const QString& label, const QString& sql, const QString& text_column,
                    const QString& id_column) {
  Field f = field_of(name, label, Input::Lookup);
  f.lookup_sql = sql;
  f.lookup_text = text_column;
  f.lookup_id = id_column;
  return f;
}
inline Field choice(const QString& name, const QString& label, const QStringList& items, int initial_index = 0) {
  Field f = field_of(name, label, Input::Choice);
  f.items = items;
  f.initial_index = initial_index;
  return f;
}

enum class CellFormat { AsRead, Money };

struct Column {
  Column(QString title, int width, QString column, QString field, CellFormat format = CellFormat::AsRead)
      : title(std::move(title)), width(width), column(std::move(column)), field(std::move(field)), format(format) {}
  QString title;
  int width;
  QString column;  // result column of the select
  QString field;   // the field the row pick copies the cell into; empty for none
  CellFormat format;
};

struct TabDescription {
  int index = 0;
  QString caption;
  QString id_field;  // empty: the tab has no ID field
  std::vector<Field> fields;
  std::vector<Column> grid;  // column 0 is "ID"
  QString select_sql;

  QString duplicate_sql;      // its first column is an id; a row with an id above 0 is a duplicate
  QStringList duplicate_key;  // fields bound to it
  QString duplicate_warning;  // told as a write not made (app::tell_not_written)
  QString duplicate_focus;    // set: the refusal is an error and the focus moves to this field

  QString insert_sql;
  QStringList insert_fields;
  QString update_sql;         // empty: "Изменить" asks and changes nothing
  QStringList update_fields;  // the ID field is bound after them

  QString pick_sql;  // reads the picked row by its id for the fields with a pick column
};

}  // namespace forms::sprav
