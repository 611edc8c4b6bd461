/*
 * Each helper runs one insert and returns the id of the new row, which the next helper takes as a
 * reference. Rows are therefore made from the inside out: EKLZ, holograms and passport before the
 * register, register before the contract, contract before its visits. A zero id, a null string or
 * an invalid date given to the register or contract helper is written as null, while several
 * references default to the row with id 1.
 */
#pragma once
// Rows of the register's tests: contracts with their registers and partner rows, each made with
// only what the test names; everything else null.

#include "support/test_database.h"

#include <QDate>
#include <QString>

namespace reestr_test {

// Zero means "no reference", so a test can leave an id out without writing a row that points
// nowhere.
inline db::Param id_or_null(int id) { return id == 0 ? db::Param(db::null) : db::Param(id); }
// Tests isNull() and not isEmpty(): a default QString() gives null, while an empty literal is
// written as empty text.
inline db::Param text_or_null(const QString& text) { return text.isNull() ? db::Param(db::null) : db::Param(text); }
// A default QDate() is invalid and so becomes null.
inline db::Param date_or_null(QDate date) { return date.isValid() ? db::Param(date) : db::Param(db::null); }

// Every member has a default, so a test can name just the fields it cares about with designated
// initialisers.
struct Register {
  QString number_text = QString();
  QString number = QString();
  QDate date = QDate();
  // Goes into kkmdatebool beside the full date; the register shows a year-only date as, for
  // example, "2008г.".
  int year_only = 0;
  int model = 1;
  int eklz = 0;
  int gr = 0;
  int so = 0;
  int passport = 0;
};

// Used like Register: contract({.number = n}) already makes a row that the selection lists.
struct Contract {
  int number = 0;
  // Number and suffix are written as they are, so a suffix of 0 is stored as 0 and not as null.
  int suffix = 0;
  int kkm = 0;
  int street = 0;
  QString house = QString();
  QString place = QString();
  // To leave one of these references empty a test must set it to 0 explicitly; leaving it out
  // gives row 1.
  int master = 1;
  int tariff = 1;
  int town = 1;
  int client = 1;
  int status = 1;
  int pseudonym = 1;
  int section = 0;
};

class RegisterData : public support::SessionTest {
 protected:
  // Expects a statement that ends in "returning" with the new id, since the result of exec() is
  // narrowed to int and used as that id.
  int row(const char* sql, const std::vector<db::Param>& params) {
    return static_cast<int>(exec(QString::fromUtf8(sql), params));
  }
  int street(const QString& name, const QString& kind) {
    return row("insert into street (streetname, streetsokr) values (?, ?) returning streetid", {name, kind});
  }
  int town(const QString& name) { return row("insert into citi (cityname) values (?) returning citiid", {name}); }
  int master(const QString& name) {
    // The quotes make the lower-case table name exact; unquoted, SQL would fold its case.
    return row("insert into \"sotr\" (sotrnameshort) values (?) returning sotrid", {name});
  }
  int pseudonym(const QString& name) {
    return row("insert into descr (descrname) values (?) returning descrid", {name});
  }
  int section(const QString& name, int pseudonym) {
    return row("insert into subdescr (subdescrname, subdescrdescrid) values (?, ?) returning subdescrid",
               {name, pseudonym});
  }
  // The legal form is fixed at 1; without a pseudonym the client has no default one.
  int client(const QString& name, const QString& inn, int pseudonym = 0) {
    return row("insert into klient (klientname, klientinn, klientformid, klientdescription) values (?, ?, 1, ?) "
               "returning klientid",
               {name, inn, id_or_null(pseudonym)});
  }
  // The price is passed as text, so no binary rounding happens on the way to the database.
  int tariff(const QString& name, const QString& price) {
    return row("insert into priceto (pricetoshortname, pricetoprice) values (?, ?) returning pricetoid", {name, price});
  }
  int model(const QString& name, int with_eklz) {
    return row("insert into kkt (kktname, kkteklz) values (?, ?) returning kktid", {name, with_eklz});
  }
  int eklz(QDate date, const QString& zn, const QString& rn) {
    return row("insert into eklz (eklzdate, eklzzn, eklzrn, eklzstat) values (?, ?, ?, 1) returning eklzid",
               {date, zn, rn});
  }
  // The table takes a date but the tests care about the year, so 2008 is stored as 1 June 2008.
  int hologram(const QString& number, const char* type, int year, int in_force = 1) {
    return row("insert into gologr (gologrnum, gologrtype, gologryear, gologrstat) values (?, ?, ?, ?) "
               "returning gologrid",
               {number, type, QDate(year, 6, 1), in_force});
  }
  int passport(const QString& version, const QString& number, QDate date) {
    return row("insert into paspver (paspverver, paspvernum, paspverdate, paspverstat) values (?, ?, ?, 1) "
               "returning paspver",
               {version, number, date});
  }
  // The values are bound by position: a column added to the statement needs its parameter at the
  // same place.
  int kkm(const Register& r) {
    return row("insert into kkm (kkmnumstring, kkmnum, kkmdate, kkmdatebool, kkmkktid, kkmeklzid, kkmgpid, kkmsoid, "
               "kkmverpaspid) values (?, ?, ?, ?, ?, ?, ?, ?, ?) returning kkmid",
               {text_or_null(r.number_text), text_or_null(r.number), date_or_null(r.date), r.year_only,
                id_or_null(r.model), id_or_null(r.eklz), id_or_null(r.gr), id_or_null(r.so), id_or_null(r.passport)});
  }
  // The place goes into dogdescription and the section into dogsektion; as above, the order of
  // values must match the column list.
  int contract(const Contract& c) {
    return row("insert into dogovor (dognum, dognumsuff, dogkkmid, dogstreetid, doghous, dogdescription, dogmastid, "
               "dogtaxid, dogcityid, dogclientid, dogstatusid, dogdescrid, dogsektion) "
               "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) returning dogid",
               {c.number, c.suffix, id_or_null(c.kkm), id_or_null(c.street), text_or_null(c.house),
                text_or_null(c.place), id_or_null(c.master), id_or_null(c.tariff), id_or_null(c.town),
                id_or_null(c.client), id_or_null(c.status), id_or_null(c.pseudonym), id_or_null(c.section)});
  }
  // The visit's technician is fixed at 1, whatever master the contract has, which keeps the two
  // apart in the analysis by technician.
  int visit(int contract, QDate date) {
    return row("insert into tto (ttodogid, ttodate, ttomastid) values (?, ?, 1) returning ttoid", {contract, date});
  }
};

}  // namespace reestr_test
