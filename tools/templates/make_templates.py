#!/usr/bin/env python3
"""Writes the document templates (.docx) of the program into a folder (templates/ by default).

Each template is an A4 page in Russian with an empty bookmark wherever the program types a value.
The files are reproducible: the same script writes the same bytes (fixed times in the archive).

    tools/templates/make_templates.py [folder]
"""

import os
import sys
import zipfile
from xml.sax.saxutils import escape

W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main"


class BM:
    """An empty bookmark: the program types its value here."""

    def __init__(self, name):
        self.name = name


class Cell:
    """A table cell with its own layout: span columns, alignment, boldness."""

    def __init__(self, content, span=1, align=None, bold=False, box=False):
        self.content = content
        self.span = span
        self.align = align
        self.bold = bold
        self.box = box    # framed, in a table without borders


# Page set-up. The documents whose margins the program sets (1 cm on every side, header and footer
# 1.27 cm) get the same margins here, so that the page the operator sees does not depend on the
# way the document was made; the contract keeps a binding margin on the left.
PAGE_W, PAGE_H = 11906, 16838
FORM_MARGINS = dict(top=567, right=567, bottom=567, left=567, header=720, footer=720)
CONTRACT_MARGINS = dict(top=851, right=567, bottom=851, left=1134, header=720, footer=720)


class Doc:
    def __init__(self, size=11, margins=FORM_MARGINS):
        self.body = []
        self.next_id = 0
        self.names = []
        self.size = size            # body text: the size the program types its values in
        self.margins = margins
        self.width = PAGE_W - margins["left"] - margins["right"]   # the text area

    # -- inline content -------------------------------------------------------------------------
    def runs(self, parts, bold=False, size=None, underline=False):
        out = []
        props = ""
        if bold:
            props += "<w:b/><w:bCs/>"
        if size:
            props += '<w:sz w:val="%d"/><w:szCs w:val="%d"/>' % (size * 2, size * 2)
        if underline:
            props += '<w:u w:val="single"/>'
        rpr = "<w:rPr>%s</w:rPr>" % props if props else ""
        for part in parts:
            if isinstance(part, BM):
                assert part.name not in self.names, part.name
                self.names.append(part.name)
                out.append('<w:bookmarkStart w:id="%d" w:name="%s"/><w:bookmarkEnd w:id="%d"/>'
                           % (self.next_id, part.name, self.next_id))
                self.next_id += 1
            elif part:
                out.append('<w:r>%s<w:t xml:space="preserve">%s</w:t></w:r>' % (rpr, escape(part)))
        return "".join(out)

    def para(self, *parts, align=None, bold=False, size=None, after=60, before=0, indent=None, underline=False,
             keep=False):
        ppr = ""
        if keep:
            ppr += "<w:keepNext/><w:keepLines/>"
        ppr += '<w:spacing w:before="%d" w:after="%d"/>' % (before, after)
        if indent:
            ppr += '<w:ind w:firstLine="%d"/>' % indent
        if align:
            ppr += '<w:jc w:val="%s"/>' % align
        return "<w:p><w:pPr>%s</w:pPr>%s</w:p>" % (ppr, self.runs(parts, bold, size, underline))

    # -- blocks ---------------------------------------------------------------------------------
    def p(self, *parts, **kw):
        self.body.append(self.para(*parts, **kw))

    def title(self, text, size=None, keep=True):
        self.p(text, align="center", bold=True, size=size or self.size + 2, after=120, keep=keep)

    def gap(self, keep=False):
        self.p("", after=0, keep=keep)

    def table(self, rows, widths, borders=True, size=None, keep=False, after=True, align=None):
        """rows: lists of cells; a cell is a text, a BM, a tuple of parts, a list of such paragraphs
        or a Cell. widths are relative: the table is as wide as the text area. keep holds the
        table's rows together on one page and with what follows."""
        total = float(sum(widths))
        cols = [int(round(self.width * w / total)) for w in widths]
        cols[-1] = self.width - sum(cols[:-1])
        grid = "".join('<w:gridCol w:w="%d"/>' % w for w in cols)
        border = ""
        if borders:
            border = ("<w:tblBorders>" + "".join('<w:%s w:val="single" w:sz="4" w:space="0" w:color="000000"/>' % s
                                                for s in ("top", "left", "bottom", "right", "insideH", "insideV"))
                      + "</w:tblBorders>")
        out = ['<w:tbl><w:tblPr><w:tblW w:w="%d" w:type="dxa"/>%s<w:tblLayout w:type="fixed"/>'
               '<w:tblCellMar><w:left w:w="57" w:type="dxa"/><w:right w:w="57" w:type="dxa"/></w:tblCellMar>'
               "</w:tblPr><w:tblGrid>%s</w:tblGrid>" % (self.width, border, grid)]
        for r, row in enumerate(rows):
            out.append("<w:tr><w:trPr><w:cantSplit/></w:trPr>")
            c = 0
            for cell in row:
                cell_def = cell if isinstance(cell, Cell) else Cell(cell)
                width = sum(cols[c:c + cell_def.span])
                c += cell_def.span
                paragraphs = cell_def.content if isinstance(cell_def.content, list) else [cell_def.content]
                inner = ""
                for content in paragraphs:
                    parts = content if isinstance(content, tuple) else (content,)
                    inner += self.para(*parts, size=size, after=0, bold=cell_def.bold, align=cell_def.align or align,
                                       keep=keep and r + 1 < len(rows))
                span = '<w:gridSpan w:val="%d"/>' % cell_def.span if cell_def.span > 1 else ""
                if cell_def.box:
                    span += ("<w:tcBorders>" + "".join(
                        '<w:%s w:val="single" w:sz="4" w:space="0" w:color="000000"/>' % side
                        for side in ("top", "left", "bottom", "right")) + "</w:tcBorders>")
                out.append('<w:tc><w:tcPr><w:tcW w:w="%d" w:type="dxa"/>%s</w:tcPr>%s</w:tc>' % (width, span, inner))
            assert c == len(cols), (c, len(cols), row)
            out.append("</w:tr>")
        out.append("</w:tbl>")
        self.body.append("".join(out))
        if after:
            self.p("", after=0)

    def signatures(self, rows, seal=False):
        """Signature lines: (position, name-or-bookmark) pairs, kept together on one page."""
        lines = [[pos, "______________", who] for pos, who in rows]
        if seal:  # beside the first signature, or below when a name stands there
            if lines[0][2]:
                lines.append(["М.П.", "", ""])
            else:
                lines[0][2] = "М.П."
        self.gap(keep=True)
        self.table(lines, [37, 27, 36], borders=False, keep=True, after=False)

    # -- the file -------------------------------------------------------------------------------
    def document_xml(self):
        m = self.margins
        sect = ('<w:sectPr><w:pgSz w:w="%d" w:h="%d"/><w:pgMar w:top="%d" w:right="%d" w:bottom="%d" '
                'w:left="%d" w:header="%d" w:footer="%d" w:gutter="0"/><w:cols w:space="708"/></w:sectPr>'
                % (PAGE_W, PAGE_H, m["top"], m["right"], m["bottom"], m["left"], m["header"], m["footer"]))
        return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:document xmlns:w="%s"><w:body>%s%s'
                "</w:body></w:document>" % (W, "".join(self.body), sect))


CONTENT_TYPES = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
    '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
    '<Default Extension="xml" ContentType="application/xml"/>'
    '<Override PartName="/word/document.xml" '
    'ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>'
    '<Override PartName="/word/styles.xml" '
    'ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>'
    '<Override PartName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-package.core-properties+xml"/>'
    "</Types>")

ROOT_RELS = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
    '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" '
    'Target="word/document.xml"/>'
    '<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties" '
    'Target="docProps/core.xml"/></Relationships>')

DOCUMENT_RELS = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
    '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" '
    'Target="styles.xml"/></Relationships>')

STYLES = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    '<w:styles xmlns:w="%(ns)s"><w:docDefaults><w:rPrDefault><w:rPr>'
    '<w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:eastAsia="Times New Roman" w:cs="Times New Roman"/>'
    '<w:sz w:val="%(size)d"/><w:szCs w:val="%(size)d"/><w:lang w:val="ru-RU" w:eastAsia="ru-RU" w:bidi="ar-SA"/></w:rPr>'
    '</w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after="0" w:line="240" w:lineRule="auto"/></w:pPr>'
    '</w:pPrDefault></w:docDefaults><w:style w:type="paragraph" w:default="1" w:styleId="Normal">'
    '<w:name w:val="Normal"/><w:qFormat/></w:style><w:style w:type="table" w:default="1" w:styleId="TableNormal">'
    '<w:name w:val="Normal Table"/><w:tblPr><w:tblInd w:w="0" w:type="dxa"/><w:tblCellMar>'
    '<w:top w:w="0" w:type="dxa"/><w:left w:w="108" w:type="dxa"/><w:bottom w:w="0" w:type="dxa"/>'
    '<w:right w:w="108" w:type="dxa"/></w:tblCellMar></w:tblPr></w:style></w:styles>')


def core(title):
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" '
            'xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms="http://purl.org/dc/terms/" '
            'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"><dc:title>%s</dc:title>'
            '<dc:language>ru-RU</dc:language></cp:coreProperties>' % escape(title))


def write(folder, file_name, title, doc):
    path = os.path.join(folder, file_name)
    with zipfile.ZipFile(path + ".part", "w", zipfile.ZIP_DEFLATED) as z:
        for name, text in (("[Content_Types].xml", CONTENT_TYPES), ("_rels/.rels", ROOT_RELS),
                           ("word/_rels/document.xml.rels", DOCUMENT_RELS), ("word/document.xml", doc.document_xml()),
                           ("word/styles.xml", STYLES % {"ns": W, "size": doc.size * 2}), ("docProps/core.xml", core(title))):
            info = zipfile.ZipInfo(name, date_time=(2024, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, text.encode("utf-8"))
    os.replace(path + ".part", path)
    return doc.names


UNIFIED = ("Унифицированная форма № %s", "Утверждена постановлением Госкомстата России", "от 25.12.98 № 132")


def form_header(d, form, okud):
    """The head of a unified form: its number, the approval and the codes."""
    for line in UNIFIED:
        d.p(line % form if "%s" in line else line, align="right", size=8, after=0)
    d.table([["", "", Cell("Код", align="center", box=True)],
             ["", Cell("Форма по ОКУД", align="right"), Cell(okud, align="center", box=True)],
             ["", Cell("по ОКПО", align="right"), Cell("", box=True)]], [64, 20, 16], borders=False, size=8,
            after=False)
    d.gap()


def km_title(d, title, number, date):
    """The number and date of an act and its title."""
    d.table([["", Cell("Номер документа", align="center", box=True), Cell("Дата составления", align="center", box=True)],
             ["", Cell(number, align="center", box=True), Cell(date, align="center", box=True)]], [50, 25, 25],
            borders=False, after=False)
    d.p("АКТ", align="center", bold=True, size=d.size + 2, before=120, after=0, keep=True)
    d.p(title, align="center", bold=True, after=120, keep=True)


# ---------------------------------------------------------------------------------------------------
# The contract card's documents


def certificate():
    d = Doc(size=14)
    d.title("СПРАВКА", 16)
    d.p("о постановке контрольно-кассовой техники на техническое обслуживание", align="center", after=200)
    d.p("Дата выдачи: ", BM("DateSprav"), after=120)
    d.p("Настоящая справка выдана владельцу контрольно-кассовой техники ", BM("spravklient"), after=120)
    d.p("в том, что контрольно-кассовая техника, указанная ниже, состоит на техническом обслуживании "
        "в центре технического обслуживания.", indent=567, after=120)
    d.table([
        ["Модель ККТ", BM("spravmodel")],
        ["Заводской номер ККТ", BM("spravnumkkt")],
        ["Дата выпуска ККТ", BM("spravkktdate")],
        ["Версия ККТ", BM("sprapvver")],
        ["Номер паспорта версии", BM("spravpvnum")],
        ["Дата паспорта версии", BM("spravpvdate")],
        ["Голограмма «Государственный реестр»: номер / год", (BM("spravgrnum"), " / ", BM("spravgryear"))],
        ["Голограмма «Сервисное обслуживание»: номер / год", (BM("spravsonum"), " / ", BM("spravsoyear"))],
        ["ЭКЛЗ", [BM("spraveklzrn"), BM("spraveklzzn")]],
        ["Место установки", BM("spravmestoustan")],
        ["Договор на техническое обслуживание №", BM("spravdognum")],
        ["Срок действия договора", ("с ", BM("spravdogdate"), " по ", BM("spravdogdateend"))],
    ], [42, 58], size=12)
    d.signatures([("Руководитель ЦТО", "")], seal=True)
    return d


def km1():
    # Filled from the contract card (a new register: the first Z-report and the test amount, the
    # sums in words) and from the passport window (a withdrawal: the counters in figures, the master).
    d = Doc(size=10)
    form_header(d, "КМ-1", "0302001")
    d.table([["Организация (владелец ККМ)", BM("Klient")], ["ИНН", BM("inn")]], [30, 70], after=False)
    d.gap()
    km_title(d, "о переводе показаний суммирующих денежных счетчиков на нули и регистрации контрольных "
                "счетчиков контрольно-кассовой машины", BM("numkm1"), BM("datedoc"))
    d.table([
        ["Модель ККМ", BM("kkm")],
        ["Заводской номер", BM("numkkm")],
        ["Регистрационный номер", BM("rnmkkm")],
        ["Представитель ЦТО (мастер, удостоверение, пломбир)", BM("udnum")],
        ["Удостоверение мастера действительно в", (BM("year"), " г.")],
    ], [38, 62])
    d.p("Мы, нижеподписавшиеся, представитель центра технического обслуживания и представитель владельца "
        "контрольно-кассовой машины, составили настоящий акт о том, что показания суммирующих денежных "
        "счетчиков названной машины переведены на нули и зарегистрированы показания ее контрольных счетчиков:",
        indent=567, after=60)
    d.table([
        [Cell("Показатель", align="center"), Cell("номер / рубли", align="center"), Cell("копейки", align="center"),
         Cell("прописью", align="center")],
        ["Номер последнего отчета (Z-отчета)", Cell(BM("znum"), span=2, align="center"), BM("ztext")],
        ["Суммирующий денежный счетчик", Cell(BM("summgrossnumrub"), align="right"),
         Cell(BM("summgrossnumkop"), align="right"),
         (BM("summgrosstextrub"), " руб. ", BM("summgrosstextkop"), " коп.")],
        # a sum in figures from the passport window, in words from the contract card
        ["Фискальная память", Cell((BM("summgfptextrub"), " руб. ", BM("summfptextkop"), " коп."), span=3)],
        ["ЭКЛЗ", Cell((BM("summeklztextrub"), " руб. ", BM("summeklztextkop"), " коп."), span=3)],
    ], [34, 16, 12, 38])
    d.table([["Основание", BM("osnreg")]], [20, 80])
    d.signatures([("Представитель ЦТО", ""), ("Представитель владельца", "")], seal=True)
    d.p("Удостоверение мастера: ", BM("mast_ud"), size=8, before=120)
    return d


def application(form2008):
    d = Doc(size=12)
    d.p("В ", BM("zvln_ifns"), align="right", size=10, after=0)
    d.p("г. ", BM("zvlncityifns"), align="right", size=10, after=120)
    d.title("ЗАЯВЛЕНИЕ" + (" (форма 2008 г.)" if form2008 else ""))
    d.p("о регистрации контрольно-кассовой техники", align="center", after=120)
    d.table([
        ["Полное наименование организации", BM("zvlnklient")],
        ["Сокращенное наименование", BM("zvlnurname")],
        ["ИНН / КПП", BM("zvlninn")],
        ["Свидетельство о государственной регистрации", BM("zvlnsvid")],
        ["ОГРН", BM("zvlnogrn")],
        ["Юридический адрес", BM("zvlnuradres")],
        ["Телефон", BM("zvlntel")],
        ["Руководитель", BM("zvlndirektor")],
        ["Главный бухгалтер", BM("zvlnglbug")],
        ["Банк", BM("zvlnbank")],
        ["Счета", BM("zvlnrs")],
        ["Обособленное подразделение", [BM("zvlnop1"), BM("zvlnop2")]],
        ["Модель ККТ", BM("zvlnkkm")],
        ["Заводской номер", BM("zvlnnumkkm")],
        ["Дата выпуска", BM("zvlndatekkm")],
        ["Номер первого отчета", BM("zvlnnumotchet")],
        ["Сумма тестового чека", BM("zvlnsummnum")],
        ["Место установки", BM("zvlnmestokkm")],
        ["Голограмма «Государственный реестр»", BM("zvlngr")],
        ["Голограмма «Сервисное обслуживание»", BM("zvlnso")],
        ["Паспорт версии: номер", BM("zvlnnumpv")],
        ["Паспорт версии: версия", BM("zvlnverpv")],
        ["Паспорт версии: дата", BM("zvlndatepv")],
        ["ЭКЛЗ: заводской номер", BM("zvlneklzzn")],
        ["ЭКЛЗ: регистрационный номер", BM("zvlneklzrn")],
        ["Формуляр (паспорт) ККТ", BM("zvlnkkmform")],
        ["Вид деятельности (ОКВЭД)", BM("zvlntypeform")],
        ["Вид торговой точки", BM("zvlntypett")],
        ["Договор с ЦТО №", BM("zvlndognum")],
        ["Срок действия договора", ("с ", BM("zvlndogdate"), " по ", BM("zvlndogdateend"))],
    ], [28, 72], size=10)
    d.signatures([("Руководитель организации", ""), ("Главный бухгалтер", "")], seal=True)
    return d


def contract():
    d = Doc(size=10, margins=CONTRACT_MARGINS)
    d.p("ДОГОВОР № ", BM("dognum"), align="center", bold=True, size=13, after=60)
    d.p("на техническое обслуживание контрольно-кассовой техники", align="center", bold=True, size=11, after=120)
    d.table([["", Cell(("«", BM("dogdate"), "»"), align="right")]], [60, 40], borders=False)
    d.p(BM("cto_long_name"), ", именуемое в дальнейшем «Исполнитель», в лице", BM("cto_stat_dir"), BM("cto_direktor"),
        ", действующего на основании", BM("cto_dir_osn"), ", с одной стороны, и", BM("ClientName"),
        ", именуемое в дальнейшем «Заказчик», в лице", BM("ClientDirectorStat"), BM("ClientDirector"),
        ", действующего на основании", BM("ClientDirectorOsn"),
        ", с другой стороны, заключили настоящий договор о нижеследующем.", indent=567, after=120, align="both")
    d.p("1. Предмет договора", bold=True, align="center", keep=True)
    d.p("1.1. Исполнитель принимает на себя обязательства по техническому обслуживанию и ремонту "
        "контрольно-кассовой техники Заказчика: модель ", BM("dogkkm"), ", заводской номер ", BM("dognumkkm"),
        ", дата выпуска ", BM("kkmdate"), ".", indent=567, align="both")
    d.p("1.2. Место установки: ", BM("dogadr"), indent=567, after=120, align="both")
    d.p("2. Обязанности сторон", bold=True, align="center", keep=True)
    for line in ("2.1. Исполнитель проводит техническое обслуживание ККТ не реже одного раза в месяц, устраняет "
                 "неисправности, ведет журнал вызова технических специалистов.",
                 "2.2. Заказчик соблюдает правила эксплуатации ККТ, своевременно сообщает о неисправностях и "
                 "оплачивает услуги Исполнителя."):
        d.p(line, indent=567, align="both")
    d.p("3. Стоимость услуг и порядок расчетов", bold=True, align="center", keep=True)
    d.p("3.1. Стоимость обслуживания определяется тарифом Исполнителя и оплачивается ежемесячно.", indent=567,
        align="both")
    d.p("4. Ответственность сторон", bold=True, align="center", keep=True)
    d.p("4.1. За неисполнение обязательств стороны несут ответственность по законодательству Российской "
        "Федерации.", indent=567, align="both")
    d.p("5. Срок действия договора", bold=True, align="center", keep=True)
    d.p("5.1. Договор действует с ", BM("data1end"), " по ", BM("datedogend"),
        " и продлевается на каждый следующий год, если ни одна из сторон не заявит о его расторжении.",
        indent=567, align="both")
    # the date is written in words and ends with "г."
    d.p("5.2. Договор вступает в силу ", BM("date2end"), indent=567, after=120, align="both")
    d.p("6. Адреса и реквизиты сторон", bold=True, align="center", keep=True)
    d.table([
        [Cell("Исполнитель", align="center", bold=True), Cell("Заказчик", align="center", bold=True)],
        [("Наименование:", BM("cto_name")), ("Наименование:", BM("ClientName_1"))],
        [("Юридический адрес:", BM("cto_ur_adres")), ("Юридический адрес:", BM("AdressUr"))],
        [("Почтовый адрес:", BM("cto_f_addr")), ("Почтовый адрес:", BM("AdressPost"))],
        [("Телефон:", BM("cto_tel")), ("Телефон:", BM("telefon"))],
        [("ИНН:", BM("cto_inn")), ("ИНН:", BM("INN"))],
        [("КПП:", BM("cto_kpp")), ("КПП:", BM("KPP"))],
        [("Р/с:", BM("CTO_rs")), ("Р/с:", BM("rs"))],
        [("Банк:", BM("CTO_BANK")), ("Банк:", BM("bank"))],
        [("К/с:", BM("CTO_ks")), ("К/с:", BM("ks"))],
        [("БИК:", BM("cto_bik")), ("БИК:", BM("bik"))],
    ], [50, 50], after=False)
    # The signature block: never parted from itself.
    d.table([
        [(BM("cto_dir"), BM("cto_sname")), (BM("dirstatend"), BM("klientnameend"))],
        ["", ""],
        [("______________ ", BM("cto_dir_")), ("______________ ", BM("klientdirend"))],
        ["М.П.", "М.П."],
    ], [50, 50], keep=True, after=False)
    return d


# ---------------------------------------------------------------------------------------------------
# The passport window's documents


def eklz_application():
    d = Doc(size=12)
    d.p("В ", BM("zeklzifns"), align="right", after=0)
    d.p("г. ", BM("zeklzifnscity"), align="right", after=200)
    d.title("ЗАЯВЛЕНИЕ")
    d.p("о замене электронной контрольной ленты защищенной (ЭКЛЗ)", align="center", after=120)
    d.table([
        ["Владелец ККТ", BM("zeklzclient")],
        ["ОГРН", BM("zeklzogrn")],
        ["ИНН", BM("zeklzinn")],
        ["Юридический адрес", BM("zeklzadres")],
        ["Центр технического обслуживания", BM("cto_name")],
        ["Договор с ЦТО №", BM("zeklzdognum")],
        ["Срок действия договора", ("с ", BM("zeklzdatedog"), " по ", BM("zeklzdateend"))],
        ["Причина замены", BM("zeklzdescription")],
        ["Модель ККТ", BM("zeklzkkm")],
        ["Заводской номер ККТ", BM("zeklzkkmnum")],
        ["Дата выпуска ККТ", BM("zeklzlkkmdate")],
        ["Регистрационный номер ККТ", BM("zeklzkkmrnm")],
        ["Снятая ЭКЛЗ: заводской / регистрационный номер", (BM("zeklzeklzzn1"), " / ", BM("zeklzeklzrn1"))],
        ["Установленная ЭКЛЗ: заводской / регистрационный номер", (BM("zeklzzn2"), " / ", BM("zeklzrn2"))],
        ["Голограмма «Государственный реестр»: номер / год", (BM("zeklzgr"), " / ", BM("zeklzgrdate"))],
        ["Голограмма «Сервисное обслуживание»: номер / год", (BM("zeklzso"), " / ", BM("zeklzsodate"))],
    ], [40, 60], size=11)
    d.p("Дата: ", BM("zeklzdate"), after=120)
    d.signatures([("Владелец ККТ", ""), ("Представитель ЦТО", "")], seal=True)
    return d


def eklz_conclusion():
    d = Doc(size=12)
    d.p("В ", BM("zveklz_ifns"), align="right", after=0)
    d.p("г. ", BM("zveklz_city"), align="right", after=200)
    d.title("ЗАКЛЮЧЕНИЕ")
    d.p("о замене ЭКЛЗ. Акт № ", BM("zveklz_num"), align="center", after=120)
    d.table([
        ["Модель ККТ", BM("zveklz_kkm")],
        ["Заводской номер ККТ", BM("zveklz_kkmnum")],
        ["ЭКЛЗ: заводской номер", BM("zveklz_zn")],
        ["ЭКЛЗ: регистрационный номер", BM("zveklz_rn")],
        ["Владелец, договор", BM("zveklz_client")],
    ], [40, 60], size=11)
    d.p("ККТ представлена в ЦТО в связи с: ", BM("zveklz_descrkkm"), indent=567, after=60)
    d.p("При проверке ЭКЛЗ на ПК установлено: ", BM("zveklz_descr_pc"), indent=567, after=60)
    d.p("ЭКЛЗ подлежит замене по причине: ", BM("zveklz_descr"), indent=567, after=60)
    d.p("Состояние блока ФП: ", BM("zveklz_fp"), indent=567, after=120)
    d.p("Мастер: ", BM("zveklz_mast"), ", удостоверение № ", BM("zveklz_mastnum"), " от ", BM("zveklz_mastnumdate"))
    d.p("Дата: ", BM("zveklz_date"), after=120)
    d.signatures([("Мастер ЦТО", ""), ("Руководитель ЦТО", "")], seal=True)
    return d


def km2():
    d = Doc(size=10)
    form_header(d, "КМ-2", "0302002")
    d.table([["Организация (владелец ККМ)", BM("km2_klient")], ["ИНН", BM("km2_inn")]], [30, 70], after=False)
    d.gap()
    km_title(d, "о снятии показаний контрольных и суммирующих денежных счетчиков при сдаче (отправке) "
                "контрольно-кассовой машины в ремонт и при возвращении ее в организацию",
             BM("km2_num"), BM("km2_date"))
    d.p(BM("km2_description"), align="center", after=120)
    d.table([
        ["Модель ККМ", BM("km2_kkm")],
        ["Заводской номер", BM("km2_kkmzn")],
        ["Регистрационный номер", BM("km2_kkmrn")],
    ], [38, 62])
    d.table([
        [Cell("Показатель", align="center"), Cell("при сдаче в ремонт", align="center"),
         Cell("при возвращении", align="center")],
        ["Номер Z-отчета", BM("km2_z1"), BM("km2_z2")],
        ["Показания фискальной памяти", BM("km2_fp1"), BM("km2_fp2")],
        ["Показания ЭКЛЗ", BM("km2_eklz1"), BM("km2_eklz2")],
        ["Суммирующий счетчик, руб.", BM("km2_summ_num_rub1"), BM("km2_summ_num_rub2")],
        ["Суммирующий счетчик, коп.", BM("km2_summ_num_cop1"), BM("km2_summ_num_cop2")],
        ["Сумма прописью", BM("km2_summ_str_rub1"), BM("km2_summ_str_rub2")],
    ], [30, 35, 35])
    d.table([["Мастер ЦТО при сдаче в ремонт", BM("km2_mast1")],
             ["Мастер ЦТО при возвращении", BM("km2_mast2")]], [30, 70], borders=False, after=False)
    d.signatures([("Руководитель организации", ""), ("Представитель ЦТО", "")], seal=True)
    return d


def version_passport():
    d = Doc(size=14)
    d.title("ПАСПОРТ ВЕРСИИ", 16)
    d.p("контрольно-кассовой техники", align="center", after=200)
    d.table([
        ["Составная часть", "Номер", "Наименование", "Версия ПО"],
        ["Печатающее устройство", BM("pvpynum"), BM("pvpytext"), ""],
        ["Системная плата", BM("pvspnum"), BM("pvsptext"), BM("pvfpversp")],
        ["Фискальная память", BM("pvfpnum"), BM("pvfptext"), BM("pvfpverfp")],
    ], [26, 17, 37, 20], size=12)
    d.p("Центр технического обслуживания: ", BM("pvcto"), after=60)
    d.table([[BM("pvctostatus"), "______________", BM("pvctoname"), BM("pvdatecto")]], [30, 20, 30, 20],
            borders=False, size=12)
    d.p("Владелец ККТ: ", BM("pvklient"), after=60)
    d.table([[BM("pvklientstatus"), "______________", BM("pvklientname"), BM("pvklientdate")]],
            [30, 20, 30, 20], borders=False, size=12)
    return d


def duplicate_passport():
    d = Doc(size=12)
    d.p("ДУБЛИКАТ", align="right", bold=True)
    d.p(BM("dkkmname1"), align="center", bold=True, size=18)
    d.p(BM("dkktformular"), align="center", after=200)
    d.p("Контрольно-кассовая машина ", BM("dkkmname2"), after=60)
    d.p("Настоящий формуляр ", BM("dkkmformular1"), " удостоверяет технические данные ККМ ", BM("dkkmname3"),
        ", гарантии изготовителя и сведения о ее эксплуатации.", indent=567, after=120)
    d.p("1. Общие сведения", bold=True, keep=True)
    d.p("1.1. ККМ ", BM("dkkmname5"), " предназначена для регистрации денежных расчетов с населением.",
        indent=567)
    d.p("1.2. ККМ ", BM("dkkmname6"), " включена в Государственный реестр контрольно-кассовой техники.",
        indent=567)
    d.p("2. Свидетельство о приемке", bold=True, keep=True)
    d.p(BM("dkkmname7"), align="center")
    d.table([
        ["Заводской номер", BM("dkkmnum")],
        ["Версия", BM("dkkmver")],
        ["Паспорт версии №", BM("dkkmpvnum")],
        ["Дата выпуска", BM("dkkmdate")],
        ["ЭКЛЗ: заводской номер", BM("dkkmeklzzn")],
        ["ЭКЛЗ: регистрационный номер", BM("deklzrn")],
    ], [40, 60])
    d.p("ККМ ", BM("dkkmname8"), " соответствует техническим условиям и признана годной к эксплуатации.",
        indent=567)
    d.p("3. Гарантии изготовителя", bold=True, keep=True)
    d.p("Изготовитель гарантирует соответствие ККМ ", BM("dkkmname9"), " требованиям технических условий.",
        indent=567)
    d.p("4. Сведения о постановке на учет", bold=True, keep=True)
    d.table([
        ["Модель", "Заводской номер", "Версия", "Паспорт версии", "Дата выпуска"],
        [BM("dkkmname10"), BM("dkkmnum2"), BM("dkkmver2"), BM("dkkmpvnum2"), BM("dkkmdate2")],
    ], [25, 20, 14, 19, 22], size=11)
    d.p("5. Сведения о техническом обслуживании и ремонте", bold=True, keep=True)
    for n in (11, 13, 14, 15, 16, 17, 18, 19):
        d.p("ККМ ", BM("dkkmname%d" % n), ": ______________________________________", after=0)
    d.p("6. Особые отметки", bold=True, keep=True, before=60)
    d.p("ККМ ", BM("dkkmname21"), ": ______________________________________", after=0)
    d.p("ККМ ", BM("dkkmname22"), ": ______________________________________", after=120)
    d.signatures([("Руководитель ЦТО", "")], seal=True)
    return d


# ---------------------------------------------------------------------------------------------------
# The register history


def register_history():
    d = Doc()
    d.title("ИСТОРИЯ ККМ")
    d.p("события по контрольно-кассовой машине в порядке дат", align="center", after=200)
    d.table([
        ["ККМ", BM("ist_kkm")],
        ["Регистрационный номер", BM("ist_rnm")],
        ["Владелец", BM("ist_owner")],
        ["События", BM("ist_kind")],
        ["Дата составления", BM("ist_date")],
    ], [3400, 6230])
    d.p("Дата, вид события, номер документа, мастер или оператор, содержание:", bold=True, after=60)
    d.p(BM("ist_events"), after=200)
    d.signatures([("Представитель ЦТО", "")])
    return d


TEMPLATES = [
    ("spravTO.docx", "Справка о постановке ККТ на техническое обслуживание", certificate),
    ("KM_1.docx", "Акт КМ-1", km1),
    ("Zreg.docx", "Заявление о регистрации ККТ", lambda: application(False)),
    ("Zreg08.docx", "Заявление о регистрации ККТ (2008)", lambda: application(True)),
    ("dogovor.docx", "Договор на техническое обслуживание ККТ", contract),
    ("zeklz.docx", "Заявление о замене ЭКЛЗ", eklz_application),
    ("zakl_eklz.docx", "Заключение о замене ЭКЛЗ", eklz_conclusion),
    ("КМ-2.docx", "Акт КМ-2", km2),
    ("paspver.docx", "Паспорт версии ККТ", version_passport),
    ("dublikat.docx", "Дубликат паспорта ККМ", duplicate_passport),
    ("istoriya.docx", "История ККМ", register_history),
]


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "templates")
    os.makedirs(folder, exist_ok=True)
    for file_name, title, make in TEMPLATES:
        names = write(folder, file_name, title, make())
        print("%s: %d bookmarks" % (file_name, len(names)))


if __name__ == "__main__":
    main()
