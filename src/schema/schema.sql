-- ctokkm database structure (structure version 2).
--
-- Run on an empty WIN1251 database, dialect 3, by the program's script runner; seed.sql follows.
-- Every table has one integer key, filled from its own sequence GEN_<TABLE>_ID by a BEFORE INSERT
-- trigger when an insert leaves it NULL. There are no foreign keys: the windows join with inner
-- joins and a row whose partner is missing simply drops out of such a list.
-- "sotr" and "TypeForm" are quoted, case-sensitive table names; every other name is unquoted.
-- Text widths follow the input fields of the windows; free texts are generous.


-- ---------------------------------------------------------------------------------------------
-- Reference catalogues
-- ---------------------------------------------------------------------------------------------

-- Towns.
CREATE TABLE citi (
  citiid          INTEGER NOT NULL,
  cityname        VARCHAR(100),
  citytypelong    VARCHAR(100),
  citytypeshort   VARCHAR(20),
  cityregion      VARCHAR(150),
  CONSTRAINT pk_citi PRIMARY KEY (citiid)
);

-- Pseudonyms: named client groups with a manager.
CREATE TABLE descr (
  descrid         INTEGER NOT NULL,
  descrname       VARCHAR(150),
  descrtel        VARCHAR(100),
  descrmenedger   VARCHAR(150),
  descradres      VARCHAR(250),
  CONSTRAINT pk_descr PRIMARY KEY (descrid)
);

-- Subdivisions (sections) of a pseudonym.
CREATE TABLE subdescr (
  subdescrid      INTEGER NOT NULL,
  subdescrname    VARCHAR(150),
  subdescrtel     VARCHAR(100),
  subdescrinfo    VARCHAR(1000),
  subdescrdescrid INTEGER,
  CONSTRAINT pk_subdescr PRIMARY KEY (subdescrid)
);

-- Streets; streetsokr is one of the fixed street-type abbreviations ("УЛ", "ПР-КТ", ...).
CREATE TABLE street (
  streetid        INTEGER NOT NULL,
  streetname      VARCHAR(150),
  streetsokr      VARCHAR(20),
  CONSTRAINT pk_street PRIMARY KEY (streetid)
);

-- Tax offices (ИФНС).
CREATE TABLE ifns (
  ifnsid          INTEGER NOT NULL,
  ifnsname        VARCHAR(250),
  ifnsinn         VARCHAR(12),
  ifnstelefon     VARCHAR(100),
  ifnsadres       VARCHAR(250),
  ifnsinspektor   VARCHAR(150),
  ifnsworkdate    VARCHAR(250),
  ifnspropert     VARCHAR(1000),
  ifnsidcity      INTEGER,
  CONSTRAINT pk_ifns PRIMARY KEY (ifnsid)
);

-- Cash-register models.
CREATE TABLE kkt (
  kktid           INTEGER NOT NULL,
  kktname         VARCHAR(100),
  kktver          VARCHAR(2),
  kktformular     VARCHAR(100),
  kktnumcount     INTEGER,
  kktstringcount  INTEGER,
  kkteklz         SMALLINT,
  kktstring       SMALLINT,
  CONSTRAINT pk_kkt PRIMARY KEY (kktid)
);

-- Contract statuses; which one is "in force" and which "terminated" is kept in CONSTPROG.
CREATE TABLE statusdog (
  statusdogid         INTEGER NOT NULL,
  statusdogname       VARCHAR(25),
  statusdognameshort  VARCHAR(5),
  CONSTRAINT pk_statusdog PRIMARY KEY (statusdogid)
);

-- Kinds of business activity.
CREATE TABLE typedescr (
  typedescid      INTEGER NOT NULL,
  typedescdesc    VARCHAR(20),
  typedescform    VARCHAR(250),
  CONSTRAINT pk_typedescr PRIMARY KEY (typedescid)
);

-- Contract types.
CREATE TABLE typedog (
  typedogid       INTEGER NOT NULL,
  typedogname     VARCHAR(150),
  typedogprice    INTEGER,
  CONSTRAINT pk_typedog PRIMARY KEY (typedogid)
);

-- Kinds of trade point.
CREATE TABLE typett (
  typettid        INTEGER NOT NULL,
  typettname      VARCHAR(150),
  CONSTRAINT pk_typett PRIMARY KEY (typettid)
);

-- Legal forms of organisations.
CREATE TABLE "TypeForm" (
  typeformid          INTEGER NOT NULL,
  typeformshortname   VARCHAR(20),
  typeformlongname    VARCHAR(250),
  typeformboolean     SMALLINT,
  CONSTRAINT pk_typeform PRIMARY KEY (typeformid)
);

-- Employees (technicians are the masters).
CREATE TABLE "sotr" (
  sotrid          INTEGER NOT NULL,
  sotrnameshort   VARCHAR(100),
  sotrud          VARCHAR(30),
  sotradres       VARCHAR(250),
  sotrtel         VARCHAR(100),
  sotrstatus      VARCHAR(150),
  sotrplomb       VARCHAR(30),
  sotruddate      DATE,
  sotrnamelong    VARCHAR(250),
  CONSTRAINT pk_sotr PRIMARY KEY (sotrid)
);

-- Software components by model and version (ПУ, СП, ФП, ДО, ППП).
CREATE TABLE vedver (
  vedverid          INTEGER NOT NULL,
  vedverkktid       INTEGER,
  vedververkkt      VARCHAR(10),
  vedvernameid      VARCHAR(10),
  vedvernameidtext  VARCHAR(250),
  vedvernameidnum   VARCHAR(2),
  vedvernameidpo    VARCHAR(2),
  CONSTRAINT pk_vedver PRIMARY KEY (vedverid)
);

-- Kinds of zeroing act (КМ-2).
CREATE TABLE typeaktzero (
  typeaktzeroid           INTEGER NOT NULL,
  typeaktzeroshortname    VARCHAR(50),
  typeaktzerolongname     VARCHAR(250),
  typeaktzerodescription  VARCHAR(1000),
  CONSTRAINT pk_typeaktzero PRIMARY KEY (typeaktzeroid)
);

-- Software versions by model.
CREATE TABLE pvpokkm (
  pvpokkmid       INTEGER NOT NULL,
  pvpokkmkktid    INTEGER,
  pvpokkmver      VARCHAR(20),
  CONSTRAINT pk_pvpokkm PRIMARY KEY (pvpokkmid)
);

-- Urgency of service requests.
CREATE TABLE zvkspeed (
  zvkspeedid        INTEGER NOT NULL,
  zvkspeedname      VARCHAR(100),
  zvkspeednamesokr  VARCHAR(20),
  CONSTRAINT pk_zvkspeed PRIMARY KEY (zvkspeedid)
);

-- Service request statuses.
CREATE TABLE zvktype (
  zvktypeid         INTEGER NOT NULL,
  zvktypename       VARCHAR(100),
  zvktypenamesokr   VARCHAR(20),
  CONSTRAINT pk_zvktype PRIMARY KEY (zvktypeid)
);

-- Maintenance tariffs; pricetodogname is the file name of the contract template.
CREATE TABLE priceto (
  pricetoid         INTEGER NOT NULL,
  pricetoname       VARCHAR(250),
  pricetoshortname  VARCHAR(50),
  pricetodogname    VARCHAR(250),
  pricetoprice      VARCHAR(20),
  pricetonumprice   VARCHAR(20),
  CONSTRAINT pk_priceto PRIMARY KEY (pricetoid)
);

-- Program constants: the session defaults (rows 2-16 and 32-34) and VERBASE.
CREATE TABLE CONSTPROG (
  constprogid     INTEGER NOT NULL,
  constprogname   VARCHAR(100),
  constprogdata   VARCHAR(250),
  constprogdescr  VARCHAR(250),
  CONSTRAINT pk_constprog PRIMARY KEY (constprogid)
);


-- ---------------------------------------------------------------------------------------------
-- Clients, contracts, visits, service requests
-- ---------------------------------------------------------------------------------------------

-- Clients; klientdescription holds the descrid of the client's pseudonym.
CREATE TABLE klient (
  klientid            INTEGER NOT NULL,
  klientformid        INTEGER,
  klientifnsid        INTEGER,
  klientcityid        INTEGER,
  klientdescription   INTEGER,
  klientname          VARCHAR(250),
  klientinn           VARCHAR(12),
  klientkpp           VARCHAR(9),
  klienttel           VARCHAR(200),
  klienturname        VARCHAR(250),
  klienturadres       VARCHAR(250),
  klientfaktadres     VARCHAR(250),
  klientdirektor      VARCHAR(150),
  klientosn           VARCHAR(250),
  klientglbug         VARCHAR(150),
  klientsvser         VARCHAR(20),
  klientsvnum         VARCHAR(30),
  klientokved         VARCHAR(20),
  klientokpo          VARCHAR(20),
  klientogrn          VARCHAR(15),
  klientbank          VARCHAR(250),
  klientrs            VARCHAR(20),
  klientks            VARCHAR(20),
  klientbik           VARCHAR(9),
  klient1             VARCHAR(250),
  klientdirektorstat  VARCHAR(150),
  klientdeskr2        VARCHAR(1000),
  klientstatus        SMALLINT,
  klientsvdate        DATE,
  CONSTRAINT pk_klient PRIMARY KEY (klientid)
);

-- Maintenance contracts, one register each; dogtaxid refers to priceto, dogsektion to subdescr.
CREATE TABLE dogovor (
  dogid           INTEGER NOT NULL,
  dogkkmid        INTEGER,
  dognum          INTEGER,
  dognumsuff      INTEGER,
  dogdate         DATE,
  dogstreetid     INTEGER,
  doghous         VARCHAR(50),
  dogmastid       INTEGER,
  dogtaxid        INTEGER,
  dogcityid       INTEGER,
  dogtel          VARCHAR(200),
  dogdescription  VARCHAR(250),
  dogtypettid     INTEGER,
  dogclientid     INTEGER,
  dogstatusid     INTEGER,
  dogtypeid       INTEGER,
  dogstreet       VARCHAR(50),
  dogdescrid      INTEGER,
  dogtypedescrid  INTEGER,
  dogsektion      INTEGER,
  dogkpp          VARCHAR(9),
  dogdescr2       VARCHAR(1000),
  dogop1          VARCHAR(250),
  dogop2          VARCHAR(250),
  dogopchecked    SMALLINT,
  dogifnsid       INTEGER,
  CONSTRAINT pk_dogovor PRIMARY KEY (dogid)
);

-- Maintenance visits; a second visit in a month is appended to ttodescr and ttodopwork, so
-- neither text has a width it could outgrow.
CREATE TABLE tto (
  ttoid           INTEGER NOT NULL,
  ttodogid        INTEGER,
  ttomastid       INTEGER,
  ttodopwork      BLOB SUB_TYPE TEXT,
  ttodate         DATE,
  ttodescr        BLOB SUB_TYPE TEXT,
  CONSTRAINT pk_tto PRIMARY KEY (ttoid)
);

-- Service requests; zaivkastatusid 1 = open, 0 = closed.
CREATE TABLE zaivka (
  zaivkaid            INTEGER NOT NULL,
  zaivkanum           INTEGER,
  zaivkatime          TIME,
  zaivkadate          DATE,
  zaivkaklientid      INTEGER,
  zaivkaklientdescr   VARCHAR(250),
  zaivkadescr         VARCHAR(4000),
  zaivkastreetid      INTEGER,
  zaivkahouse         VARCHAR(50),
  zaivkacityid        INTEGER,
  zaivkaagentname     VARCHAR(250),
  zaivkaagenttel      VARCHAR(200),
  zaivkaspeedid       INTEGER,
  zaivkaperioddate    DATE,
  zaivkaperiodtime    TIME,
  zaivkamastid        INTEGER,
  zaivkadescraddr     VARCHAR(1000),
  zaivkadogid         INTEGER,
  zaivkastatusid      SMALLINT,
  zaivkastartmastid   INTEGER,
  zaivkainfoformast   VARCHAR(4000),
  zaivkafinishmastid  INTEGER,
  zaivkafinishdate    DATE,
  zaivkafinishtime    TIME,
  zaivkawork          VARCHAR(4000),
  CONSTRAINT pk_zaivka PRIMARY KEY (zaivkaid)
);


-- ---------------------------------------------------------------------------------------------
-- Cash registers, their fiscal parts and the acts on them
-- ---------------------------------------------------------------------------------------------

-- Cash registers; the factory number is kkmnumstring followed by kkmnum, its lengths set by the
-- model (kktnumcount, kktstringcount), so both parts get room for any two-digit count.
CREATE TABLE kkm (
  kkmid           INTEGER NOT NULL,
  kkmdate         DATE,
  kkmnum          VARCHAR(100),
  kkmnumstring    VARCHAR(100),
  kkmkktid        INTEGER,
  kkmdatebool     SMALLINT,
  kkmverpaspid    INTEGER,
  kkmeklzid       INTEGER,
  kkmgpid         INTEGER,
  kkmsoid         INTEGER,
  kkmdeskr        VARCHAR(1000),
  kkmrnm          VARCHAR(30),
  kkmdogovorid    INTEGER,
  kkmklientid     INTEGER,
  CONSTRAINT pk_kkm PRIMARY KEY (kkmid)
);

-- Protected electronic control tapes (EKLZ); eklzstat 1 = fitted to its register now.
CREATE TABLE eklz (
  eklzid          INTEGER NOT NULL,
  eklzrn          VARCHAR(10),
  eklzzn          VARCHAR(13),
  eklzdate        DATE,
  eklzstat        SMALLINT,
  eklzkkmid       INTEGER,
  CONSTRAINT pk_eklz PRIMARY KEY (eklzid)
);

-- Hologram stickers, type 'GR' or 'SO'; the year is kept as a date within it. Numbers are seven
-- characters, but the register card takes up to ten and lets the operator write a wrong one.
CREATE TABLE gologr (
  gologrid        INTEGER NOT NULL,
  gologrnum       VARCHAR(10),
  gologrtype      VARCHAR(2),
  gologryear      DATE,
  gologrstat      SMALLINT,
  gologrkkmid     INTEGER,
  CONSTRAINT pk_gologr PRIMARY KEY (gologrid)
);

-- Version passports; the key column is PASPVER, the component columns hold vedverid keys.
-- The number takes up to ten characters for the same reason as the hologram number.
CREATE TABLE paspver (
  PASPVER           INTEGER NOT NULL,
  paspverver        VARCHAR(2),
  paspvernum        VARCHAR(10),
  paspverdate       DATE,
  paspverstat       SMALLINT,
  paspverprintid    INTEGER,
  paspverspid       INTEGER,
  paspverfpid       INTEGER,
  paspverdoid       INTEGER,
  paspverpppid      INTEGER,
  paspversotrid     INTEGER,
  paspverklientid   INTEGER,
  paspverklienttext VARCHAR(250),
  paspvertypekkt    INTEGER,
  paspverkkmid      INTEGER,
  CONSTRAINT pk_paspver PRIMARY KEY (PASPVER)
);

-- EKLZ replacement acts; the row numbered '0' stands for "no replacement" in zeroing acts.
CREATE TABLE eklzchange (
  eklzchangeid          INTEGER NOT NULL,
  eklzchangenum         VARCHAR(10),
  eklzchangeklientid    INTEGER,
  eklzchangekkmid       INTEGER,
  eklzchangeeklz1id     INTEGER,
  eklzchangeeklz2id     INTEGER,
  eklzchangemastid      INTEGER,
  eklzchangedate        DATE,
  eklzchangeifnsid      INTEGER,
  eklzchangedognum      VARCHAR(10),
  eklzchangedognumsuff  VARCHAR(10),
  eklzchangernm         VARCHAR(30),
  eklzchangedeskr       VARCHAR(1000),
  eklzchangedescription VARCHAR(1000),
  CONSTRAINT pk_eklzchange PRIMARY KEY (eklzchangeid)
);

-- Zeroing acts (form КМ-2); the totals are money texts with two decimals.
CREATE TABLE aktzero (
  aktzeroid             INTEGER NOT NULL,
  aktzeronum            VARCHAR(10),
  aktzeroklientid       INTEGER,
  aktzerokkmid          INTEGER,
  aktzerodate           DATE,
  aktzerotypeaktzeroid  INTEGER,
  aktzeroozu1           VARCHAR(20),
  aktzerofp1            VARCHAR(20),
  aktzeroeklz1          VARCHAR(20),
  aktzeroozu2           VARCHAR(20),
  aktzerofp2            VARCHAR(20),
  aktzeroeklz2          VARCHAR(20),
  aktzeromasdid         INTEGER,
  aktzeroeklzchangeid   INTEGER,
  aktzerornm            VARCHAR(30),
  aktzerodeskr          VARCHAR(1000),
  aktzeronumz1          VARCHAR(20),
  aktzeronumz2          VARCHAR(20),
  CONSTRAINT pk_aktzero PRIMARY KEY (aktzeroid)
);

-- Acts of withdrawal from maintenance; kkmenddogid is -1 when no such contract was found.
CREATE TABLE kkmend (
  kkmendid        INTEGER NOT NULL,
  kkmendkkmid     INTEGER,
  kkmendclientid  INTEGER,
  kkmenddogid     INTEGER,
  kkmendmastid    INTEGER,
  kkmendnum       VARCHAR(10),
  kkmenddate      DATE,
  kkmendz         VARCHAR(20),
  kkmendozu       VARCHAR(20),
  kkmendfp        VARCHAR(20),
  kkmendeklz      VARCHAR(20),
  kkmendinfo      VARCHAR(1000),
  kkmendifnsid    INTEGER,
  kkmendrnm       VARCHAR(30),
  CONSTRAINT pk_kkmend PRIMARY KEY (kkmendid)
);


-- ---------------------------------------------------------------------------------------------
-- Key sequences
-- ---------------------------------------------------------------------------------------------

CREATE SEQUENCE gen_citi_id;
CREATE SEQUENCE gen_descr_id;
CREATE SEQUENCE gen_subdescr_id;
CREATE SEQUENCE gen_street_id;
CREATE SEQUENCE gen_ifns_id;
CREATE SEQUENCE gen_kkt_id;
CREATE SEQUENCE gen_statusdog_id;
CREATE SEQUENCE gen_typedescr_id;
CREATE SEQUENCE gen_typedog_id;
CREATE SEQUENCE gen_typett_id;
CREATE SEQUENCE gen_typeform_id;
CREATE SEQUENCE gen_sotr_id;
CREATE SEQUENCE gen_vedver_id;
CREATE SEQUENCE gen_typeaktzero_id;
CREATE SEQUENCE gen_pvpokkm_id;
CREATE SEQUENCE gen_zvkspeed_id;
CREATE SEQUENCE gen_zvktype_id;
CREATE SEQUENCE gen_priceto_id;
CREATE SEQUENCE gen_constprog_id;
CREATE SEQUENCE gen_klient_id;
CREATE SEQUENCE gen_dogovor_id;
CREATE SEQUENCE gen_tto_id;
CREATE SEQUENCE gen_zaivka_id;
CREATE SEQUENCE gen_kkm_id;
CREATE SEQUENCE gen_eklz_id;
CREATE SEQUENCE gen_gologr_id;
CREATE SEQUENCE gen_paspver_id;
CREATE SEQUENCE gen_eklzchange_id;
CREATE SEQUENCE gen_aktzero_id;
CREATE SEQUENCE gen_kkmend_id;


-- ---------------------------------------------------------------------------------------------
-- Key triggers: a NULL key takes the next value of the table's sequence; an explicit key is kept.
-- ---------------------------------------------------------------------------------------------

SET TERM ^ ;

CREATE TRIGGER tr_citi_bi FOR citi ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.citiid IS NULL) THEN NEW.citiid = NEXT VALUE FOR gen_citi_id;
END^

CREATE TRIGGER tr_descr_bi FOR descr ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.descrid IS NULL) THEN NEW.descrid = NEXT VALUE FOR gen_descr_id;
END^

CREATE TRIGGER tr_subdescr_bi FOR subdescr ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.subdescrid IS NULL) THEN NEW.subdescrid = NEXT VALUE FOR gen_subdescr_id;
END^

CREATE TRIGGER tr_street_bi FOR street ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.streetid IS NULL) THEN NEW.streetid = NEXT VALUE FOR gen_street_id;
END^

CREATE TRIGGER tr_ifns_bi FOR ifns ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ifnsid IS NULL) THEN NEW.ifnsid = NEXT VALUE FOR gen_ifns_id;
END^

CREATE TRIGGER tr_kkt_bi FOR kkt ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.kktid IS NULL) THEN NEW.kktid = NEXT VALUE FOR gen_kkt_id;
END^

CREATE TRIGGER tr_statusdog_bi FOR statusdog ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.statusdogid IS NULL) THEN NEW.statusdogid = NEXT VALUE FOR gen_statusdog_id;
END^

CREATE TRIGGER tr_typedescr_bi FOR typedescr ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.typedescid IS NULL) THEN NEW.typedescid = NEXT VALUE FOR gen_typedescr_id;
END^

CREATE TRIGGER tr_typedog_bi FOR typedog ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.typedogid IS NULL) THEN NEW.typedogid = NEXT VALUE FOR gen_typedog_id;
END^

CREATE TRIGGER tr_typett_bi FOR typett ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.typettid IS NULL) THEN NEW.typettid = NEXT VALUE FOR gen_typett_id;
END^

CREATE TRIGGER tr_typeform_bi FOR "TypeForm" ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.typeformid IS NULL) THEN NEW.typeformid = NEXT VALUE FOR gen_typeform_id;
END^

CREATE TRIGGER tr_sotr_bi FOR "sotr" ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.sotrid IS NULL) THEN NEW.sotrid = NEXT VALUE FOR gen_sotr_id;
END^

CREATE TRIGGER tr_vedver_bi FOR vedver ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.vedverid IS NULL) THEN NEW.vedverid = NEXT VALUE FOR gen_vedver_id;
END^

CREATE TRIGGER tr_typeaktzero_bi FOR typeaktzero ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.typeaktzeroid IS NULL) THEN NEW.typeaktzeroid = NEXT VALUE FOR gen_typeaktzero_id;
END^

CREATE TRIGGER tr_pvpokkm_bi FOR pvpokkm ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.pvpokkmid IS NULL) THEN NEW.pvpokkmid = NEXT VALUE FOR gen_pvpokkm_id;
END^

CREATE TRIGGER tr_zvkspeed_bi FOR zvkspeed ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.zvkspeedid IS NULL) THEN NEW.zvkspeedid = NEXT VALUE FOR gen_zvkspeed_id;
END^

CREATE TRIGGER tr_zvktype_bi FOR zvktype ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.zvktypeid IS NULL) THEN NEW.zvktypeid = NEXT VALUE FOR gen_zvktype_id;
END^

CREATE TRIGGER tr_priceto_bi FOR priceto ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.pricetoid IS NULL) THEN NEW.pricetoid = NEXT VALUE FOR gen_priceto_id;
END^

CREATE TRIGGER tr_constprog_bi FOR CONSTPROG ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.constprogid IS NULL) THEN NEW.constprogid = NEXT VALUE FOR gen_constprog_id;
END^

CREATE TRIGGER tr_klient_bi FOR klient ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.klientid IS NULL) THEN NEW.klientid = NEXT VALUE FOR gen_klient_id;
END^

CREATE TRIGGER tr_dogovor_bi FOR dogovor ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.dogid IS NULL) THEN NEW.dogid = NEXT VALUE FOR gen_dogovor_id;
END^

CREATE TRIGGER tr_tto_bi FOR tto ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ttoid IS NULL) THEN NEW.ttoid = NEXT VALUE FOR gen_tto_id;
END^

CREATE TRIGGER tr_zaivka_bi FOR zaivka ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.zaivkaid IS NULL) THEN NEW.zaivkaid = NEXT VALUE FOR gen_zaivka_id;
END^

CREATE TRIGGER tr_kkm_bi FOR kkm ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.kkmid IS NULL) THEN NEW.kkmid = NEXT VALUE FOR gen_kkm_id;
END^

CREATE TRIGGER tr_eklz_bi FOR eklz ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.eklzid IS NULL) THEN NEW.eklzid = NEXT VALUE FOR gen_eklz_id;
END^

CREATE TRIGGER tr_gologr_bi FOR gologr ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.gologrid IS NULL) THEN NEW.gologrid = NEXT VALUE FOR gen_gologr_id;
END^

CREATE TRIGGER tr_paspver_bi FOR paspver ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.PASPVER IS NULL) THEN NEW.PASPVER = NEXT VALUE FOR gen_paspver_id;
END^

CREATE TRIGGER tr_eklzchange_bi FOR eklzchange ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.eklzchangeid IS NULL) THEN NEW.eklzchangeid = NEXT VALUE FOR gen_eklzchange_id;
END^

CREATE TRIGGER tr_aktzero_bi FOR aktzero ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.aktzeroid IS NULL) THEN NEW.aktzeroid = NEXT VALUE FOR gen_aktzero_id;
END^

CREATE TRIGGER tr_kkmend_bi FOR kkmend ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.kkmendid IS NULL) THEN NEW.kkmendid = NEXT VALUE FOR gen_kkmend_id;
END^

SET TERM ; ^


-- ---------------------------------------------------------------------------------------------
-- Indexes: what the windows search, join on and order by. A small catalogue gets only the
-- name its lookup lists are ordered by.
-- ---------------------------------------------------------------------------------------------

CREATE INDEX ix_citi_name ON citi (cityname);
CREATE INDEX ix_descr_name ON descr (descrname);
CREATE INDEX ix_subdescr_descrid ON subdescr (subdescrdescrid);
CREATE INDEX ix_subdescr_name ON subdescr (subdescrname);
CREATE INDEX ix_street_name ON street (streetname);
CREATE INDEX ix_ifns_name ON ifns (ifnsname);
CREATE INDEX ix_kkt_name ON kkt (kktname);
CREATE INDEX ix_statusdog_nameshort ON statusdog (statusdognameshort);
CREATE INDEX ix_typedescr_form ON typedescr (typedescform);
CREATE INDEX ix_typedog_name ON typedog (typedogname);
CREATE INDEX ix_typett_name ON typett (typettname);
CREATE INDEX ix_typeform_shortname ON "TypeForm" (typeformshortname);
CREATE INDEX ix_sotr_nameshort ON "sotr" (sotrnameshort);
CREATE INDEX ix_vedver_kktid ON vedver (vedverkktid);
CREATE INDEX ix_typeaktzero_shortname ON typeaktzero (typeaktzeroshortname);
CREATE INDEX ix_zvkspeed_namesokr ON zvkspeed (zvkspeednamesokr);
CREATE INDEX ix_zvktype_name ON zvktype (zvktypename);
CREATE INDEX ix_priceto_shortname ON priceto (pricetoshortname);
CREATE INDEX ix_constprog_name ON CONSTPROG (constprogname);

CREATE INDEX ix_klient_name ON klient (klientname);
CREATE INDEX ix_klient_inn ON klient (klientinn);
CREATE INDEX ix_klient_status ON klient (klientstatus);
CREATE INDEX ix_klient_description ON klient (klientdescription);

CREATE INDEX ix_dogovor_num ON dogovor (dognum, dognumsuff);
CREATE INDEX ix_dogovor_kkmid ON dogovor (dogkkmid);
CREATE INDEX ix_dogovor_streetid ON dogovor (dogstreetid);
CREATE INDEX ix_dogovor_mastid ON dogovor (dogmastid);
CREATE INDEX ix_dogovor_taxid ON dogovor (dogtaxid);
CREATE INDEX ix_dogovor_cityid ON dogovor (dogcityid);
CREATE INDEX ix_dogovor_typettid ON dogovor (dogtypettid);
CREATE INDEX ix_dogovor_clientid ON dogovor (dogclientid);
CREATE INDEX ix_dogovor_statusid ON dogovor (dogstatusid);
CREATE INDEX ix_dogovor_typeid ON dogovor (dogtypeid);
CREATE INDEX ix_dogovor_descrid ON dogovor (dogdescrid);
CREATE INDEX ix_dogovor_typedescrid ON dogovor (dogtypedescrid);
CREATE INDEX ix_dogovor_sektion ON dogovor (dogsektion);
CREATE INDEX ix_dogovor_ifnsid ON dogovor (dogifnsid);

CREATE INDEX ix_tto_dogid_date ON tto (ttodogid, ttodate);
CREATE INDEX ix_tto_mastid ON tto (ttomastid);

CREATE INDEX ix_zaivka_num ON zaivka (zaivkanum);
CREATE INDEX ix_zaivka_date ON zaivka (zaivkadate);
CREATE INDEX ix_zaivka_klientid ON zaivka (zaivkaklientid);
CREATE INDEX ix_zaivka_klientdescr ON zaivka (zaivkaklientdescr);
CREATE INDEX ix_zaivka_dogid ON zaivka (zaivkadogid);
CREATE INDEX ix_zaivka_statusid ON zaivka (zaivkastatusid);
CREATE INDEX ix_zaivka_mastid ON zaivka (zaivkamastid);
CREATE INDEX ix_zaivka_startmastid ON zaivka (zaivkastartmastid);
CREATE INDEX ix_zaivka_finishmastid ON zaivka (zaivkafinishmastid);

CREATE INDEX ix_kkm_kktid ON kkm (kkmkktid);
CREATE INDEX ix_kkm_num ON kkm (kkmnum);
CREATE INDEX ix_kkm_rnm ON kkm (kkmrnm);
CREATE INDEX ix_kkm_dogovorid ON kkm (kkmdogovorid);
CREATE INDEX ix_kkm_klientid ON kkm (kkmklientid);

CREATE INDEX ix_eklz_zn ON eklz (eklzzn);
CREATE INDEX ix_eklz_rn ON eklz (eklzrn);
CREATE INDEX ix_eklz_kkmid ON eklz (eklzkkmid);
-- Numbers longer than usual: with the number index they find the rows holding a typed number.
CREATE INDEX ix_eklz_znlen ON eklz COMPUTED BY (char_length(eklzzn));

CREATE INDEX ix_gologr_num ON gologr (gologrnum);
CREATE INDEX ix_gologr_kkmid ON gologr (gologrkkmid);
CREATE INDEX ix_gologr_numlen ON gologr COMPUTED BY (char_length(gologrnum));

CREATE INDEX ix_paspver_num ON paspver (paspvernum);
CREATE INDEX ix_paspver_kkmid ON paspver (paspverkkmid);
CREATE INDEX ix_paspver_numlen ON paspver COMPUTED BY (char_length(paspvernum));

CREATE INDEX ix_eklzchange_num ON eklzchange (eklzchangenum);
CREATE INDEX ix_eklzchange_kkmid ON eklzchange (eklzchangekkmid);
CREATE INDEX ix_eklzchange_klientid ON eklzchange (eklzchangeklientid);
CREATE INDEX ix_eklzchange_date ON eklzchange (eklzchangedate);

CREATE INDEX ix_aktzero_num ON aktzero (aktzeronum);
CREATE INDEX ix_aktzero_kkmid ON aktzero (aktzerokkmid);
CREATE INDEX ix_aktzero_klientid ON aktzero (aktzeroklientid);
CREATE INDEX ix_aktzero_date ON aktzero (aktzerodate);

CREATE INDEX ix_kkmend_num ON kkmend (kkmendnum);
CREATE INDEX ix_kkmend_kkmid ON kkmend (kkmendkkmid);
CREATE INDEX ix_kkmend_clientid ON kkmend (kkmendclientid);
CREATE INDEX ix_kkmend_dogid ON kkmend (kkmenddogid);
CREATE INDEX ix_kkmend_date ON kkmend (kkmenddate);
