/*
 * Turns a chosen template into a finished lead-time sentence and lets permitted users edit the
 * template set. InitForm parses the option's XML into a pugixml document that stays the single
 * model: the combo's index is also the index of the template element, and each edit of text or
 * format goes straight into the document. The text's placeholders become rows of cdsParam,
 * GetSablon puts the rows' dates back into the text, and DoClose decides whether the changed XML
 * is stored or read again. FToltes marks changes made by the code itself, so that the change
 * handlers leave them alone.
 */
#include "quotes/letters/atfedesisablonform.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixopciotabla.h"
#include "platform/core/codepage.h"
#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmgetvalue.h"
#include "framework/tervixjogok.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>

#include <pugixml.hpp>

#include <sstream>

namespace {

const QString kGyoker = QStringLiteral("atfedesisablon");
const QString kAlapDatumFormatum = QStringLiteral("éééé.hh.nn");
constexpr int kNevHossz = 100;

// Names and texts of the set are kept in the system's 8-bit code page.
QString Ansi(const QString& s)
{
    return codepage::DecodeAnsi(codepage::EncodeAnsi(s));
}

QString Attr(const pugi::xml_node& n, const char* nev)
{
    // A missing attribute reads as an empty string, because pugixml gives an empty value for a
    // null attribute.
    return QString::fromUtf8(n.attribute(nev).value());
}

// The node is a handle: passed by value, it still changes the document it belongs to.
void SetAttr(pugi::xml_node n, const char* nev, const QString& ertek)
{
    pugi::xml_attribute a = n.attribute(nev);
    if (!a)
        a = n.append_attribute(nev);
    a.set_value(ertek.toUtf8().constData());
}

QString Szoveg(const pugi::xml_node& n)
{
    return QString::fromUtf8(n.child_value());
}

void SetSzoveg(pugi::xml_node n, const QString& ertek)
{
    // Szoveg reads through child_value, which returns the first text child, so all old children
    // have to go before the new text is added; a leftover piece would be read in its place.
    while (pugi::xml_node c = n.first_child())
        n.remove_child(c);
    if (!ertek.isEmpty())
        n.append_child(pugi::node_pcdata).set_value(ertek.toUtf8().constData());
}

// The text before a placeholder as its label: no line breaks or tabs, trimmed.
QString Cimke(QString s)
{
    // The characters are removed with no space in their place: "a", a line break and "b" give
    // "ab".
    s.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).remove(QLatin1Char('\t'));
    return s.trimmed();
}

QStringList Orak()
{
    // The leading empty entry lets a row go back to having no hour. With it the list has 25 items;
    // hour 7 is written "07:00".
    QStringList l{QString()};
    for (int o = 1; o <= 24; ++o)
        l << QStringLiteral("%1:00").arg(o, 2, 10, QLatin1Char('0'));
    return l;
}

}  // namespace

namespace AtfedesiSablonForm {

QString AlapSablonok()
{
    return QStringLiteral(
        "<atfedesisablon>"
        "<sablon nev=\"Egyszerű\" dateformat=\"éééé.hh.nn\" timeformat=\"hh:nn:ss\">"
        "Ha a megrendelés és a hibátlan anyag érkezik [DATUM].</sablon>"
        "<sablon nev=\"Megrendelés és anyag\" dateformat=\"éééé.hh.nn\" timeformat=\"hh:nn:ss\">"
        "Ha a megrendelést kapjuk [DATUM] és az anyag érkezik [DATUM], akkor elkészül [DATUM]</sablon>"
        "</atfedesisablon>");
}

QList<TParameter> ParameterekEpitese(const QString& Szoveg, const QList<TParameter>& Elozoek, const QDate& Ma)
{
    // Walks the text bracket by bracket and numbers the rows from 1. "Ha kapjuk [DATUM] és érkezik
    // [DATUM]" gives row 1 "Ha kapjuk" and row 2 "és érkezik". Old dates are matched by that
    // number alone, so a placeholder inserted in front takes over the date of the former first
    // row.
    QList<TParameter> sorok;
    qsizetype poz = 0;
    for (;;) {
        const qsizetype nyit = Szoveg.indexOf(QLatin1Char('['), poz);
        if (nyit < 0)
            break;
        // An opening bracket that is never closed ends the scan without a row; KeszSzoveg likewise
        // takes no row for it, so rows and placeholders stay in step.
        const qsizetype zar = Szoveg.indexOf(QLatin1Char(']'), nyit + 1);
        if (zar < 0)
            break;
        TParameter p;
        p.Id = int(sorok.size()) + 1;
        // 200 is the width of the nev field in cdsParam, where the label ends up.
        p.Nev = Cimke(Szoveg.mid(poz, nyit - poz)).left(200);
        p.Datum = Ma;
        for (const TParameter& e : Elozoek) {
            if (e.Id == p.Id) {
                // A previous row without a date falls back to Ma, while its hour is taken over
                // even when empty.
                if (e.Datum.isValid())
                    p.Datum = e.Datum;
                p.Ido = e.Ido;
                break;
            }
        }
        sorok << p;
        poz = zar + 1;
    }
    return sorok;
}

QString DFormat(const QString& DatumFormatum)
{
    // "hh/nn/éé" becomes "mm/dd/yy". The order of the three replacements doesn't matter, as none
    // of them produces a letter that another one looks for.
    QString s = DatumFormatum;
    s.replace(QStringLiteral("é"), QStringLiteral("y"), Qt::CaseInsensitive);
    s.replace(QStringLiteral("h"), QStringLiteral("m"), Qt::CaseInsensitive);
    s.replace(QStringLiteral("n"), QStringLiteral("d"), Qt::CaseInsensitive);
    return s;
}

QString KeszSzoveg(const QString& Szoveg, const QString& DatumFormatum, const QList<TParameter>& Parameterek)
{
    // Rows are taken by position, not by Id, and the words inside the brackets are not looked at.
    // With "éééé.hh.nn", a row of 3 May 2024 and "08:00" turns "érkezik [DATUM]." into "érkezik
    // 2024.05.03 08:00.". A row with neither date nor hour leaves nothing in place of its
    // placeholder.
    const QString kep = DFormat(DatumFormatum);
    QString eredmeny;
    qsizetype poz = 0;
    int kovetkezo = 0;
    for (;;) {
        const qsizetype nyit = Szoveg.indexOf(QLatin1Char('['), poz);
        if (nyit < 0)
            break;
        eredmeny += Szoveg.mid(poz, nyit - poz);
        const qsizetype zar = Szoveg.indexOf(QLatin1Char(']'), nyit + 1);
        if (zar < 0) {
            // A "[" with no "]" is dropped; what follows it stays.
            poz = nyit + 1;
            break;
        }
        if (kovetkezo < Parameterek.size()) {
            const TParameter& p = Parameterek.at(kovetkezo++);
            if (p.Datum.isValid())
                eredmeny += FormatDateTime(kep, QDateToDateTime(p.Datum));
            if (!p.Ido.isEmpty())
                eredmeny += QLatin1Char(' ') + p.Ido;
        }
        poz = zar + 1;
    }
    // Whichever way the loop ended, poz is the start of the text not yet copied.
    return eredmeny + Szoveg.mid(poz);
}

void DatumTovabbvitel(QList<TParameter>& Parameterek, int Index)
{
    if (Index < 0 || Index >= Parameterek.size() || !Parameterek.at(Index).Datum.isValid())
        return;
    // With the dates 10, 8 and 12 May and Index 0, the second row moves to 10 May and the third
    // stays. Rows before the given one are not touched, even when they are later than it.
    const QDate d = Parameterek.at(Index).Datum;
    for (TParameter& p : Parameterek)
        if (p.Id > Parameterek.at(Index).Id && (!p.Datum.isValid() || p.Datum < d))
            p.Datum = d;
}

namespace {
// QPointer turns null when the form is destroyed elsewhere, for instance with the application, so
// a later call builds a new window.
QPointer<TAtfedesiSablonForm> g_Form;
}

bool AtfedesiSablonValasztas(QString& Szoveg)
{
    if (!g_Form) {
        // The window is kept only after InitForm has succeeded; otherwise the smart pointer frees
        // it and the next call tries again from the start.
        std::unique_ptr<TAtfedesiSablonForm, TFormDeleter> f(CreateForm<TAtfedesiSablonForm>(nullptr));
        if (!f->InitForm())
            return false;
        g_Form = f.release();
        // The window is the program's: it goes with the application.
        Application()->OwnForm(g_Form);
    }
    if (g_Form->ShowModal() != mrOk)
        return false;
    Szoveg = g_Form->GetSablon();
    return true;
}

void FormFelszabaditas()
{
    if (g_Form)
        TFormDeleter()(g_Form.data());
    g_Form = nullptr;
}

}  // namespace AtfedesiSablonForm

using AtfedesiSablonForm::TParameter;

// The template set: the parsed XML and its templates in order.
class TAtfedesiSablonForm::TSablonok {
public:
    pugi::xml_document Doc;
    pugi::xml_node Gyoker() const { return Doc.document_element(); }
    // The list is built from the document on each call and its items are handles into it. Position
    // i here is item i of cmbSablon, which SablonokListaja fills from the same list.
    QList<pugi::xml_node> Elemek() const
    {
        QList<pugi::xml_node> l;
        for (pugi::xml_node n : Gyoker().children("sablon"))
            l << n;
        return l;
    }
};

TAtfedesiSablonForm::TAtfedesiSablonForm(QObject* AOwner)
    : TTervixDevExForm(AOwner),
      FSablonok(std::make_unique<TSablonok>())
{
    SetPosition(poScreenCenter);
    cdsParam = new TClientDataSet(this);
    cdsParam->FieldDefs().Add(QStringLiteral("id"), ftInteger);
    cdsParam->FieldDefs().Add(QStringLiteral("nev"), ftString, 200);
    cdsParam->FieldDefs().Add(QStringLiteral("datum"), ftDate);
    cdsParam->FieldDefs().Add(QStringLiteral("Ido"), ftString, 10);
    // The unique index on id also keeps the rows in the order of the placeholders.
    cdsParam->IndexDefs().Add(QStringLiteral("uq_param"), QStringLiteral("id"), ixUnique);
    cdsParam->SetIndexName(QStringLiteral("uq_param"));
    cdsParam->CreateDataSet();
    cdsParam->FieldByName(QStringLiteral("nev"))->SetDisplayLabel(QStringLiteral("Szöveg"));
    cdsParam->FieldByName(QStringLiteral("datum"))->SetDisplayLabel(QStringLiteral("Dátum"));
    cdsParam->FieldByName(QStringLiteral("Ido"))->SetDisplayLabel(QStringLiteral("Óra"));
    cdsParam->AfterPost.AddListener([this](TDataSet*) { cdsParamAfterPost(); });
    dsParam = new TDataSource(this);
    dsParam->setObjectName(QStringLiteral("dsParam"));
    dsParam->SetDataSet(cdsParam);

    cdsOrak = new TClientDataSet(this);
    cdsOrak->FieldDefs().Add(QStringLiteral("ora"), ftString, 10);
    cdsOrak->CreateDataSet();
    for (const QString& o : Orak()) {
        cdsOrak->Append();
        cdsOrak->FieldByName(QStringLiteral("ora"))->SetAsString(o);
        cdsOrak->Post();
    }
    dsOrak = new TDataSource(this);
    dsOrak->SetDataSet(cdsOrak);

    setupUi(this);
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);

    cmbDatumFormatum->addItems({QStringLiteral("éééé.hh.nn."), QStringLiteral("éééé.hh.nn"),
                                QStringLiteral("hh/nn/éééé"), QStringLiteral("hh/nn/éé"),
                                QStringLiteral("nn/hh/éééé"), QStringLiteral("nn/hh/éé")});

    const TGridColumns tvParameterekOszlopok = {
        {"nev", {}, {}, 260, true, true}, {"datum", {}, {}, 0, true, false, "yyyy.mm.dd", epkDate}, {"Ido"}};
    tvParameterek = CreateGridView(grdParameterek, QStringLiteral("tvParameterek"), dsParam, tvParameterekOszlopok);
    // Column 2 is "Ido", the third entry of the list above; reordering that list moves the hour
    // picker to another field.
    TcxGridDBColumn* cIdo = tvParameterek->Columns(2);
    cIdo->Properties.Kind = epkLookupCombo;
    cIdo->Properties.ListSource = dsOrak;
    cIdo->Properties.KeyFieldNames = QStringLiteral("ora");
    cIdo->Properties.ListFieldNames = QStringLiteral("ora");
    tvParameterek->SetColumnsCustomized(true);

    grpSzerkesztes->setVisible(false);
    btnAtnevez->setVisible(false);
    btnSzerkesztes->setEnabled(TervixJogok::VanJogosultsag(2));

    // The handlers are connected last, so that filling the format list above doesn't reach them.
    connect(cmbSablon, &QComboBox::currentIndexChanged, this, [this] { cmbSablonChange(); });
    connect(memSablon, &QPlainTextEdit::textChanged, this, [this] { memSablonChange(); });
    connect(cmbDatumFormatum, &QComboBox::currentTextChanged, this, [this] { cmbDatumFormatumChange(); });
    connect(btnSzerkesztes, &QPushButton::clicked, this, [this] { btnSzerkesztesClick(); });
    connect(btnUjSablon, &QPushButton::clicked, this, [this] { btnUjSablonClick(); });
    connect(btnAtnevez, &QPushButton::clicked, this, [this] { btnAtnevezClick(); });
    connect(btnTorol, &QPushButton::clicked, this, [this] { btnTorolClick(); });
}

// Defined here because the unique_ptr member needs the complete TSablonok, which the header merely
// declares.
TAtfedesiSablonForm::~TAtfedesiSablonForm() = default;

bool TAtfedesiSablonForm::InitForm()
{
    try {
        QString xml = GlobalOpcioTabla()->ReadOption(QString::fromLatin1(AtfedesiSablonForm::SablonOpcio), QString());
        // The option's raw text is remembered, even when empty, and not the built-in set that
        // replaces it. DoClose compares this value with the option to notice that someone else has
        // stored a set.
        FBetoltottXml = xml;
        if (xml.trimmed().isEmpty())
            xml = AtfedesiSablonForm::AlapSablonok();
        FSablonok->Doc.reset();
        const QByteArray utf8 = xml.toUtf8();
        const pugi::xml_parse_result r = FSablonok->Doc.load_buffer(utf8.constData(), size_t(utf8.size()));
        if (!r)
            throw Exception(QString::fromUtf8(r.description()));
        if (QString::fromUtf8(FSablonok->Gyoker().name()) != kGyoker)
            throw Exception(QStringLiteral("Wrong XML Root"));
        SablonokListaja(0);
        return true;
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A sablon formátuma nem megfelelő!\r\n") +
                                               ExceptionMessage(e));
        return false;
    }
}

void TAtfedesiSablonForm::SablonokListaja(int Kivalasztott)
{
    {
        // Clearing and filling would fire the change handler on a half-built list, so signals are
        // blocked and cmbSablonChange runs once by hand. A request past the end picks the last
        // item (5 of 3 gives index 2); an empty list gives -1.
        const QSignalBlocker b(cmbSablon);
        cmbSablon->clear();
        for (const pugi::xml_node& n : FSablonok->Elemek())
            cmbSablon->addItem(Attr(n, "nev"));
        cmbSablon->setCurrentIndex(cmbSablon->count() > 0 ? qBound(0, Kivalasztott, cmbSablon->count() - 1) : -1);
    }
    cmbSablonChange();
}

void TAtfedesiSablonForm::cmbSablonChange()
{
    const QList<pugi::xml_node> elemek = FSablonok->Elemek();
    const int i = cmbSablon->currentIndex();
    // Without the flag, loading the template would count as typing and write the text straight
    // back into the document. It is cleared before ParameterekFrissitese, which sets and clears it
    // again on its own.
    FToltes = true;
    if (i >= 0 && i < elemek.size()) {
        memSablon->setPlainText(Szoveg(elemek.at(i)).trimmed());
        cmbDatumFormatum->setCurrentText(Attr(elemek.at(i), "dateformat"));
    } else {
        memSablon->clear();
        cmbDatumFormatum->setCurrentText(QString());
    }
    FToltes = false;
    ParameterekFrissitese();
}

void TAtfedesiSablonForm::memSablonChange()
{
    if (FToltes)
        return;
    const QList<pugi::xml_node> elemek = FSablonok->Elemek();
    const int i = cmbSablon->currentIndex();
    if (i >= 0 && i < elemek.size())
        SetSzoveg(elemek.at(i), Ansi(memSablon->toPlainText().trimmed()));
    ParameterekFrissitese();
}

void TAtfedesiSablonForm::cmbDatumFormatumChange()
{
    if (FToltes)
        return;
    // The rows don't depend on the format, so here they are not rebuilt as after a change of text.
    const QList<pugi::xml_node> elemek = FSablonok->Elemek();
    const int i = cmbSablon->currentIndex();
    if (i >= 0 && i < elemek.size())
        SetAttr(elemek.at(i), "dateformat", Ansi(cmbDatumFormatum->currentText().trimmed()));
}

QList<TParameter> TAtfedesiSablonForm::Parameterek() const
{
    QList<TParameter> l;
    // Posting an open edit fires cdsParamAfterPost, which may carry the date forward; the rows
    // read below already include that.
    if (cdsParam->State() == dsEdit || cdsParam->State() == dsInsert)
        cdsParam->Post();
    const TBookmark b = cdsParam->GetBookmark();
    const TDisableControls tiltas(cdsParam);
    for (cdsParam->First(); !cdsParam->Eof(); cdsParam->Next()) {
        TParameter p;
        p.Id = cdsParam->FieldByName(QStringLiteral("id"))->AsInteger();
        p.Nev = cdsParam->FieldByName(QStringLiteral("nev"))->AsString();
        TField* d = cdsParam->FieldByName(QStringLiteral("datum"));
        if (!d->IsNull())
            p.Datum = DateTimeToQDate(d->AsDateTime());
        p.Ido = cdsParam->FieldByName(QStringLiteral("Ido"))->AsString();
        l << p;
    }
    if (cdsParam->BookmarkValid(b))
        cdsParam->GotoBookmark(b);
    return l;
}

void TAtfedesiSablonForm::ParameterekBeirasa(const QList<TParameter>& Sorok, int AktualisId)
{
    FToltes = true;
    {
        // The inner block ends before FToltes is cleared, so whatever the grid does on being
        // enabled again still counts as loading.
        const TDisableControls tiltas(cdsParam);
        cdsParam->EmptyDataSet();
        for (const TParameter& p : Sorok) {
            cdsParam->Append();
            cdsParam->FieldByName(QStringLiteral("id"))->SetAsInteger(p.Id);
            cdsParam->FieldByName(QStringLiteral("nev"))->SetAsString(p.Nev);
            if (p.Datum.isValid())
                cdsParam->FieldByName(QStringLiteral("datum"))->SetAsDateTime(QDateToDateTime(p.Datum));
            cdsParam->FieldByName(QStringLiteral("Ido"))->SetAsString(p.Ido);
            cdsParam->Post();
        }
        if (!cdsParam->Locate(QStringLiteral("id"), AktualisId))
            cdsParam->First();
    }
    FToltes = false;
}

void TAtfedesiSablonForm::ParameterekFrissitese()
{
    // The old rows must be read before the table is emptied: this is how typed dates survive each
    // keystroke in the text.
    const QList<TParameter> regi = Parameterek();
    ParameterekBeirasa(AtfedesiSablonForm::ParameterekEpitese(memSablon->toPlainText(), regi, QDate::currentDate()),
                       1);
}

void TAtfedesiSablonForm::cdsParamAfterPost()
{
    if (FToltes)
        return;
    const int id = cdsParam->FieldByName(QStringLiteral("id"))->AsInteger();
    QList<TParameter> sorok = Parameterek();
    int index = -1;
    for (int i = 0; i < sorok.size(); ++i)
        if (sorok.at(i).Id == id)
            index = i;
    // The table is rewritten only when a date really moved; the user then stays on the same row
    // through its id.
    const QList<TParameter> elotte = sorok;
    AtfedesiSablonForm::DatumTovabbvitel(sorok, index);
    bool valtozott = false;
    for (int i = 0; i < sorok.size(); ++i)
        valtozott = valtozott || sorok.at(i).Datum != elotte.at(i).Datum;
    if (valtozott)
        ParameterekBeirasa(sorok, id);
}

QString TAtfedesiSablonForm::GetSablon() const
{
    return AtfedesiSablonForm::KeszSzoveg(memSablon->toPlainText().trimmed(), cmbDatumFormatum->currentText(),
                                          Parameterek());
}

QString TAtfedesiSablonForm::SablonXml() const
{
    // Raw output without a declaration gives one compact text, which DoClose can compare with the
    // stored option character by character.
    std::ostringstream s;
    FSablonok->Doc.save(s, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return QString::fromStdString(s.str());
}

void TAtfedesiSablonForm::btnSzerkesztesClick()
{
    if (!TervixJogok::VanJogosultsag(2))
        return;
    // The flag stays on for the life of the window, so each later close runs the storing step in
    // DoClose.
    FSzerkesztes = true;
    grpSzerkesztes->setVisible(true);
    btnAtnevez->setVisible(true);
    btnSzerkesztes->setVisible(false);
}

bool TAtfedesiSablonForm::UjSablon()
{
    QString nev = QStringLiteral("Sablon %1").arg(FSablonok->Elemek().size() + 1);
    if (!frmGetValue::GetStringValue(QStringLiteral("Új sablon"), QStringLiteral("Megnevezés"), nev, kNevHossz))
        return false;
    pugi::xml_node n = FSablonok->Gyoker().append_child("sablon");
    SetAttr(n, "nev", Ansi(nev.left(kNevHossz)));
    SetAttr(n, "dateformat", kAlapDatumFormatum);
    SablonokListaja(int(FSablonok->Elemek().size()) - 1);
    memSablon->setFocus();
    return true;
}

void TAtfedesiSablonForm::btnUjSablonClick()
{
    UjSablon();
}

void TAtfedesiSablonForm::btnAtnevezClick()
{
    const QList<pugi::xml_node> elemek = FSablonok->Elemek();
    const int i = cmbSablon->currentIndex();
    if (i < 0 || i >= elemek.size())
        return;
    QString nev = Attr(elemek.at(i), "nev");
    if (!frmGetValue::GetStringValue(QStringLiteral("Új sablon"), QStringLiteral("Megnevezés"), nev, kNevHossz))
        return;
    SetAttr(elemek.at(i), "nev", Ansi(nev.left(kNevHossz)));
    // Just the label changes here. The name is read back from the document, so the combo shows it
    // as cut and converted.
    const QSignalBlocker b(cmbSablon);
    cmbSablon->setItemText(i, Attr(elemek.at(i), "nev"));
}

void TAtfedesiSablonForm::btnTorolClick()
{
    const QList<pugi::xml_node> elemek = FSablonok->Elemek();
    const int i = cmbSablon->currentIndex();
    if (i < 0 || i >= elemek.size())
        return;
    if (!frmTervixMsgDialog::TervixQuestion(QStringLiteral("Biztosan törölni kívánja ezt a sablont?")))
        return;
    FSablonok->Gyoker().remove_child(elemek.at(i));
    // After the last template is deleted the editors are emptied first and then a new name is
    // asked for; cancelling that leaves an empty set.
    if (FSablonok->Elemek().isEmpty()) {
        SablonokListaja(0);
        UjSablon();
    } else {
        SablonokListaja(0);
    }
}

void TAtfedesiSablonForm::DoClose(TCloseAction& Action)
{
    if (cdsParam->State() == dsEdit || cdsParam->State() == dsInsert)
        cdsParam->Post();
    // Once editing was on, OK writes the set back when it differs from the
    // stored one; a set another editor stored meanwhile is overwritten only
    // when the user says so. "Mégsem" drops the edits.
    if (FSzerkesztes) {
        const QString opcio = QString::fromLatin1(AtfedesiSablonForm::SablonOpcio);
        bool ujraolvas = ModalResult() != mrOk;
        if (!ujraolvas) {
            const QString uj = SablonXml();
            // The option is read again at this moment, since another user may have stored a set
            // while the window was open.
            const QString tarolt = GlobalOpcioTabla()->ReadOption(opcio, QString());
            if (uj != tarolt) {
                if (tarolt == FBetoltottXml
                    || frmTervixMsgDialog::TervixQuestion(
                        QStringLiteral("A sablonokat időközben más is módosította. Felülírja a módosításait?"))) {
                    GlobalOpcioTabla()->WriteOption(opcio, uj);
                    FBetoltottXml = uj;
                } else {
                    ujraolvas = true;
                }
            }
        }
        if (ujraolvas)
            InitForm();
    }
    TTervixDevExForm::DoClose(Action);
}
