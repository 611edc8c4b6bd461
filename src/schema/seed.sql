-- ctokkm starting data: the catalogue rows the program constants point at, the program constants
-- themselves and the structure version. Runs after schema.sql. Keys are given explicitly; at the
-- end every sequence is set to the highest key seeded, so the next trigger-assigned key follows it.


-- Contract statuses: 1 in force (DOGTRUE), 2 terminated (DOGFALSE).
INSERT INTO statusdog (statusdogid, statusdogname, statusdognameshort)
  VALUES (1, 'ДЕЙСТВУЮЩИЙ', 'ДЕЙСТ');
INSERT INTO statusdog (statusdogid, statusdogname, statusdognameshort)
  VALUES (2, 'РАСТОРГНУТ', 'РАСТ');

-- Default town.
INSERT INTO citi (citiid, cityname, citytypelong, citytypeshort, cityregion)
  VALUES (1, 'ТОЛЬЯТТИ', 'ГОРОД', 'Г', 'САМАРСКАЯ ОБЛ');

-- The one employee: master of contracts, passports, requests, zeroing acts and EKLZ replacement.
INSERT INTO "sotr" (sotrid, sotrnameshort, sotrud, sotradres, sotrtel, sotrstatus, sotrplomb,
                    sotruddate, sotrnamelong)
  VALUES (1, 'ИВАНОВ И.И.', '125', 'Г ТОЛЬЯТТИ, УЛ ЛЕНИНА, 10-15', '8(8482)55-12-34', 'МАСТЕР',
          '017', DATE '2006-01-10', 'ИВАНОВ ИВАН ИВАНОВИЧ');

-- Default cash-register model: eight-digit factory numbers without a text part, with an EKLZ.
INSERT INTO kkt (kktid, kktname, kktver, kktformular, kktnumcount, kktstringcount, kkteklz, kktstring)
  VALUES (1, 'ЭЛВЕС-МИКРО-К', '01', 'ФРДС.466453.001', 8, 0, 1, 0);

-- Default contract type.
INSERT INTO typedog (typedogid, typedogname, typedogprice)
  VALUES (1, 'ТЕХНИЧЕСКОЕ ОБСЛУЖИВАНИЕ', 0);

-- Default kind of trade point.
INSERT INTO typett (typettid, typettname)
  VALUES (1, 'МАГАЗИН');

-- Default tariff; its contract template is dogovor.doc in the templates folder.
INSERT INTO priceto (pricetoid, pricetoname, pricetoshortname, pricetodogname, pricetoprice,
                     pricetonumprice)
  VALUES (1, 'ТЕХНИЧЕСКОЕ ОБСЛУЖИВАНИЕ ККМ', 'ТО ККМ', 'dogovor.doc', '1200.00', '0');

-- Default pseudonym.
INSERT INTO descr (descrid, descrname, descrtel, descrmenedger, descradres)
  VALUES (1, 'БЕЗ ПСЕВДОНИМА', '0', 'ПЕТРОВА А.С.', 'Г ТОЛЬЯТТИ');

-- Legal form.
INSERT INTO "TypeForm" (typeformid, typeformshortname, typeformlongname, typeformboolean)
  VALUES (1, 'ООО', 'ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ', 1);

-- Default kind of activity.
INSERT INTO typedescr (typedescid, typedescdesc, typedescform)
  VALUES (1, '5211', 'РОЗНИЧНАЯ ТОРГОВЛЯ');

-- Default tax office (ИФНС), in the default town.
INSERT INTO ifns (ifnsid, ifnsname, ifnsinn, ifnstelefon, ifnsadres, ifnsinspektor, ifnsworkdate,
                  ifnspropert, ifnsidcity)
  VALUES (1, 'ИФНС ПО Г. ТОЛЬЯТТИ', '6320000010', '8(8482)22-33-44',
          '445000, САМАРСКАЯ ОБЛ, Г ТОЛЬЯТТИ, УЛ БЕЛОРУССКАЯ, 18', 'СИДОРОВА М.П.',
          'ПН, СР 9.00-17.00', '0', 1);

-- Default kind of zeroing act.
INSERT INTO typeaktzero (typeaktzeroid, typeaktzeroshortname, typeaktzerolongname,
                         typeaktzerodescription)
  VALUES (1, 'РЕМОНТ', 'СНЯТИЕ ПОКАЗАНИЙ СЧЕТЧИКОВ ПРИ СДАЧЕ ККМ В РЕМОНТ',
          'АКТ О СНЯТИИ ПОКАЗАНИЙ КОНТРОЛЬНЫХ И СУММИРУЮЩИХ ДЕНЕЖНЫХ СЧЕТЧИКОВ');

-- Request urgency and request status.
INSERT INTO zvkspeed (zvkspeedid, zvkspeedname, zvkspeednamesokr)
  VALUES (1, 'ОБЫЧНАЯ', 'ОБЫЧ');
INSERT INTO zvktype (zvktypeid, zvktypename, zvktypenamesokr)
  VALUES (1, 'ОТКРЫТА', 'ОТКР');

-- Client 1: the service centre itself (CTO_OPEN); its klient1 and requisites go on documents.
INSERT INTO klient (klientid, klientformid, klientifnsid, klientcityid, klientdescription,
                    klientname, klientinn, klientkpp, klienttel, klienturname, klienturadres,
                    klientfaktadres, klientdirektor, klientosn, klientglbug, klientsvser,
                    klientsvnum, klientokved, klientokpo, klientogrn, klientbank, klientrs,
                    klientks, klientbik, klient1, klientdirektorstat, klientdeskr2, klientstatus,
                    klientsvdate)
  VALUES (1, 1, 1, 1, 1,
          'ООО ОСТРЕЛ-СЕРВИС', '6320123450', '632001001', '8(8482)70-10-20',
          'ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ "ОСТРЕЛ-СЕРВИС"',
          '445037, САМАРСКАЯ ОБЛ, Г ТОЛЬЯТТИ, УЛ ЮБИЛЕЙНАЯ, 31',
          '445037, САМАРСКАЯ ОБЛ, Г ТОЛЬЯТТИ, УЛ ЮБИЛЕЙНАЯ, 31',
          'ПЕТРОВ ПЕТР ПЕТРОВИЧ', 'УСТАВА', 'КУЗНЕЦОВА ОЛЬГА ВИКТОРОВНА', '63',
          '001234567', '0', '0', '1026300123453', 'ПОВОЛЖСКИЙ БАНК СБЕРБАНКА РФ Г. САМАРА',
          '40702810154400012345', '30101810200000000607', '043601607',
          'ООО "Острел-Сервис"', 'ДИРЕКТОР', '0', 1, DATE '2002-10-01');

-- Client 2: stands for callers who are not in the client table (KLIENTNOTIDDOG_OPEN); not an
-- active client, so it stays out of the lists of active clients.
INSERT INTO klient (klientid, klientformid, klientifnsid, klientcityid, klientdescription,
                    klientname, klientinn, klientkpp, klienttel, klienturname, klienturadres,
                    klientfaktadres, klientdirektor, klientosn, klientglbug, klientsvser,
                    klientsvnum, klientokved, klientokpo, klientogrn, klientbank, klientrs,
                    klientks, klientbik, klient1, klientdirektorstat, klientdeskr2, klientstatus,
                    klientsvdate)
  VALUES (2, 1, 1, 1, 1,
          'КЛИЕНТ БЕЗ ДОГОВОРА', '0', '0', '0', 'КЛИЕНТ БЕЗ ДОГОВОРА', '0', '0', '0', '0', '0',
          '0', '0', '0', '0', '0', '0', '0', '0', '0', 'КЛИЕНТ БЕЗ ДОГОВОРА', '0', '0', 0,
          DATE '2008-01-01');

-- EKLZ replacement act numbered '0': a zeroing act without a replacement refers to it.
INSERT INTO eklzchange (eklzchangeid, eklzchangenum, eklzchangeklientid, eklzchangekkmid,
                        eklzchangeeklz1id, eklzchangeeklz2id, eklzchangemastid, eklzchangedate,
                        eklzchangeifnsid, eklzchangedognum, eklzchangedognumsuff, eklzchangernm,
                        eklzchangedeskr, eklzchangedescription)
  VALUES (1, '0', 0, 0, 0, 0, 0, DATE '2000-01-01', 0, '0', '0', '0', '0', 'БЕЗ ЗАМЕНЫ ЭКЛЗ');


-- Program constants. constprogdata holds the id of the catalogue row (as text).
INSERT INTO CONSTPROG (constprogid, constprogname, constprogdata, constprogdescr)
  VALUES (1, 'VERBASE', '2', 'Версия структуры базы данных');
INSERT INTO CONSTPROG (constprogid, constprogname, constprogdata, constprogdescr)
  VALUES (2, 'DOGTRUE', '1', 'Договор рабочий статус');
INSERT INTO CONSTPROG (constprogid, constprogname, constprogdata, constprogdescr)
  VALUES (3, 'DOGFALSE', '2', 'Договор рассторженный статус');
INSERT INTO CONSTPROG (constprogid, constprogname, constprogdata, constprogdescr)
  VALUES (4, 'CITY_OPEN', '1', 'Город');
INSERT INTO CONSTPROG (constprogid, constprogname, constprogdata, constprogdescr)
  VALUES (5, 'MAST_OPEN', '1', 'Мастер: Договора');
INSERT INTO CONSTPROG (constprogid, constprogname, constprogdata, constprogdescr)
  VALUES (6, 'MASTPV_OPEN', '1', 'Мастер: ПВ');
INSERT INTO CONSTPROG (constprogid, constprogname, constprogdata, constprogdescr)
  VALUES (7, 'MASTZV_OPEN', '1', 'Мастер: Заявки');
INSERT INTO CONSTPROG (constprogid, constprogname, constprogdata, constprogdescr)
  VALUES (8, 'KKT_OPEN', '1', 'ККТ');
INSERT INTO CONSTPROG (constprogid, constprogname, constprogdata, constprogdescr)
  VALUES (9, 'DOGTYPE_OPEN', '1', 'Тип договора');
INSERT INTO CONSTPROG (constprogid, constprogname, constprogdata, constprogdescr)
  VALUES (10, 'TYPETT_OPEN', '1', 'Тип торговой точки');
INSERT INTO CONSTPROG (constprogid, constprogname, constprogdata, constprogdescr)
  VALUES (11, 'TARIF_OPEN', '1', 'Тариф');
INSERT INTO CONSTPROG (constprogid, constprogname, constprogdata, constprogdescr)
  VALUES (12, 'DESCR_OPEN', '1', 'Псевдоним');
INSERT INTO CONSTPROG (constprogid, constprogname, constprogdata, constprogdescr)
  VALUES (13, 'KLIENTNOTIDDOG_OPEN', '2', 'Клиент не имеющий договора по ККМ');
INSERT INTO CONSTPROG (constprogid, constprogname, constprogdata, constprogdescr)
  VALUES (14, 'TYPEDESCR_OPEN', '1', 'Вид деятельности');
INSERT INTO CONSTPROG (constprogid, constprogname, constprogdata, constprogdescr)
  VALUES (15, 'IFNS_OPEN', '1', 'ИФНС');
INSERT INTO CONSTPROG (constprogid, constprogname, constprogdata, constprogdescr)
  VALUES (16, 'CTO_OPEN', '1', 'Предприятие ЦТО');
INSERT INTO CONSTPROG (constprogid, constprogname, constprogdata, constprogdescr)
  VALUES (32, 'MASTKM2_OPEN', '1', 'Мастер: Акт');
INSERT INTO CONSTPROG (constprogid, constprogname, constprogdata, constprogdescr)
  VALUES (33, 'MASTEKLZ_OPEN', '1', 'Мастер: Замена');
INSERT INTO CONSTPROG (constprogid, constprogname, constprogdata, constprogdescr)
  VALUES (34, 'TYPEKM2_OPEN', '1', 'Тип КМ2');
-- Due-date settings: numbers, not ids.
INSERT INTO CONSTPROG (constprogid, constprogname, constprogdata, constprogdescr)
  VALUES (35, 'EKLZ_LIFE', '13', 'Срок службы ЭКЛЗ, месяцев');
INSERT INTO CONSTPROG (constprogid, constprogname, constprogdata, constprogdescr)
  VALUES (36, 'DUE_SOON_DAYS', '30', 'Срок близок, дней');


-- Sequences past the seeded keys (the next trigger-assigned key is the value set plus one).
SET GENERATOR gen_statusdog_id TO 2;
SET GENERATOR gen_citi_id TO 1;
SET GENERATOR gen_sotr_id TO 1;
SET GENERATOR gen_kkt_id TO 1;
SET GENERATOR gen_typedog_id TO 1;
SET GENERATOR gen_typett_id TO 1;
SET GENERATOR gen_priceto_id TO 1;
SET GENERATOR gen_descr_id TO 1;
SET GENERATOR gen_typeform_id TO 1;
SET GENERATOR gen_typedescr_id TO 1;
SET GENERATOR gen_ifns_id TO 1;
SET GENERATOR gen_typeaktzero_id TO 1;
SET GENERATOR gen_zvkspeed_id TO 1;
SET GENERATOR gen_zvktype_id TO 1;
SET GENERATOR gen_klient_id TO 2;
SET GENERATOR gen_eklzchange_id TO 1;
SET GENERATOR gen_constprog_id TO 36;
