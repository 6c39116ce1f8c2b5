/*
 * Shows the reporting log of one invoice number in a modal form with two linked grids, and turns a
 * stored answer into readable lines. A search reopens q_trans for the number and the active
 * company; moving in it reloads q_hist for the row it stands on, and closing it closes q_hist.
 * Both queries get their calculated fields from one shared handler, which for q_hist also runs
 * StatuszIndokReszletek on each row. XMLKiiras reads the row q_trans stands on, so the selected
 * attempt decides which document is written and opened.
 */
#include "invoicing/lists/navtransactions.h"

#include "base/kxdstools.h"
#include "base/kxmswintools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "invoicing/data/szdata.h"
#include "invoicing/nav/tervixnav2018.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/kxdevextools.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMenu>
#include <QStringList>

#include <memory>

namespace {

using TervixRovid::CRLF;

// Objects and arrays come back as compact JSON, so a nested message still shows in its line; null
// and absent members give an empty string.
QString JsonSzoveg(const QJsonValue& v)
{
    if (v.isString())
        return v.toString();
    // QJsonValue::toString gives an empty string for anything but a string, so numbers and
    // booleans go through QVariant: true becomes "true".
    if (v.isDouble() || v.isBool())
        return v.toVariant().toString();
    if (v.isNull() || v.isUndefined())
        return QString();
    return QString::fromUtf8(v.isObject() ? QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact)
                                          : QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
}

// The member names of the first object of a JSON array in the order the
// text gives them (QJsonObject keeps them sorted). The text is valid JSON.
QStringList ElsoObjektumKulcsai(const QByteArray& t)
{
    // Every exit returns what has been collected so far, so a text that breaks off keeps the names
    // read before that point.
    QStringList r;
    qsizetype i = 0;
    const auto ures = [&] {
        while (i < t.size() && (t.at(i) == ' ' || t.at(i) == '\t' || t.at(i) == '\r' || t.at(i) == '\n'))
            ++i;
    };
    // Past the string that starts at i; false at the text's end.
    const auto szoveg = [&]() -> bool {
        // The first step passes the opening quote. A backslash also skips the character after it,
        // so the \" inside "a\"b" does not end the string. On success i stands one past the
        // closing quote.
        for (++i; i < t.size(); ++i) {
            if (t.at(i) == '\\')
                ++i;
            else if (t.at(i) == '"') {
                ++i;
                return true;
            }
        }
        return false;
    };
    ures();
    // A text that is not an array, or whose first element is not an object, gives an empty list.
    if (i >= t.size() || t.at(i) != '[')
        return r;
    ++i;
    ures();
    if (i >= t.size() || t.at(i) != '{')
        return r;
    ++i;
    while (true) {
        ures();
        // An empty object has its closing brace here and ends the search with no names.
        if (i >= t.size() || t.at(i) != '"')
            return r;
        const qsizetype kezdet = i;
        if (!szoveg())
            return r;
        // The name is cut out with its quotes and wrapped into a one-element array, so that Qt
        // decodes its escapes. The result then equals the key QJsonObject holds, and a lookup by
        // it finds the value.
        const QJsonDocument kulcs = QJsonDocument::fromJson("[" + t.mid(kezdet, i - kezdet) + "]");
        r << kulcs.array().at(0).toString();
        // The value is skipped by nesting depth. In [{"a":{"b":[1,2]},"c":3}] the comma between 1
        // and 2 stands at depth 2 and is passed over, the one before "c" at depth 0 ends the value
        // of a, and the result is a, c.
        int melyseg = 0;
        for (++i; i < t.size(); ++i) {
            const char c = t.at(i);
            if (c == '"') {
                if (!szoveg())
                    return r;
                // The string scan already stands one past the closing quote; without this step
                // back the loop's own ++i would jump over the comma or brace that may follow
                // directly.
                --i;
            } else if (c == '{' || c == '[') {
                ++melyseg;
            } else if ((c == '}' || c == ']') && melyseg > 0) {
                --melyseg;
            } else if ((c == ',' || c == '}') && melyseg == 0) {
                break;
            }
        }
        // A closing brace at depth 0 ends the first object; further elements of the array are not
        // read.
        if (i >= t.size() || t.at(i) == '}')
            return r;
        ++i;
    }
}

// Sets up the calculated fields of one query; Reszletek adds the column with the readable reason.
void StatuszNevMezok(TTervixQuery* q, bool Reszletek)
{
    q->AddAllFields();
    q->AddCalcField(QStringLiteral("statusz_nev"), DefaultFieldClass(ftString), 100);
    if (Reszletek)
        q->AddCalcField(QStringLiteral("c_si"), DefaultFieldClass(ftString), 2048);
    // The flag is captured by value because the handler runs long after this call has returned. It
    // also guards the write, since c_si exists only where the flag was set.
    q->OnCalcFields = [Reszletek](TDataSet* ds) {
        Tervix_NAV_2018::NAVStatuszNevekBeallitasa(ds);
        if (Reszletek)
            ds->FieldByName(QStringLiteral("c_si"))
                ->SetAsString(NAV_Transactions::StatuszIndokReszletek(ds->FieldByName(QStringLiteral("verzio"))->AsString(),
                                                                      ds->FieldByName(QStringLiteral("statuszindok"))->AsString())
                                  .left(2048));
    };
}

}  // namespace

namespace NAV_Transactions {

// Runs for each history row through the calculated fields, so an unusable text ends in an empty
// result and not in an exception.
QString StatuszIndokReszletek(const QString& Verzio, const QString& StatuszIndok)
{
    const QString t = StatuszIndok.trimmed();
    // These spellings of "no reason" are sorted out before parsing; some of them are valid JSON
    // but hold nothing to show.
    if (t.isEmpty() || t == QLatin1String("\"\"") || t == QLatin1String("[]") || t == QLatin1String("[[]]"))
        return QString();
    QJsonParseError hiba{};
    const QJsonDocument doc = QJsonDocument::fromJson(t.toUtf8(), &hiba);
    if (hiba.error != QJsonParseError::NoError)
        return QString();
    QString r;
    if (Verzio.trimmed() == QLatin1String("2.0")) {
        if (!doc.isArray() || doc.array().isEmpty() || !doc.array().at(0).isObject())
            return QString();
        const QJsonObject elso = doc.array().at(0).toObject();
        // The names come from the text and the values from the parsed object. For
        // [{"message":"x","errorCode":"E1"}] the lines are "message: x" and then "errorCode: E1";
        // walking the object itself would turn them round.
        for (const QString& kulcs : ElsoObjektumKulcsai(t.toUtf8())) {
            const QString nev = kulcs.toUpper();
            // The codes are matched by their ending and without regard to case, so "errorCode" and
            // "validationErrorCode" both pass, while "message" must be the whole name.
            if (nev.endsWith(QLatin1String("ERRORCODE")) || nev.endsWith(QLatin1String("RESULTCODE"))
                || nev == QLatin1String("MESSAGE"))
                r += kulcs + QStringLiteral(": ") + JsonSzoveg(elso.value(kulcs)) + CRLF;
        }
    } else {
        if (!doc.isObject())
            return QString();
        // A missing member is undefined and therefore not an object, which leaves the result
        // empty.
        const QJsonValue bvm = doc.object().value(QStringLiteral("businessValidationMessages"));
        if (bvm.isObject()) {
            const QJsonObject o = bvm.toObject();
            // The order is fixed here and the values stand without their names. An absent member
            // still adds its line break, so a missing middle value leaves a blank line; the final
            // trim removes breaks at both ends only.
            for (const char* mezo : {"validationResultCode", "validationErrorCode", "message"})
                r += CRLF + JsonSzoveg(o.value(QLatin1String(mezo)));
        }
    }
    return r.trimmed();
}

void NAVTranzakciokMegjelenitese(const QString& Szamlaszam)
{
    std::unique_ptr<TNAVTransactionsForm, TFormDeleter> f(CreateForm<TNAVTransactionsForm>(nullptr));
    // The number must be in the edit before the search, which reads it from there. This also
    // replaces the number the constructor puts in, even when Szamlaszam is empty.
    f->eSzamlaszam->SetText(Szamlaszam);
    if (!Szamlaszam.trimmed().isEmpty())
        f->btnKeresesClick();
    f->ShowModal();
}

}  // namespace NAV_Transactions

// Builds the form in order of dependence: queries, data sources on them, the controls, then the
// grid views that need both. No query is opened here; that waits for a search.
TNAVTransactionsForm::TNAVTransactionsForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    q_trans = CreateTervixQuery(
        this, QStringLiteral(" SELECT nav_trans.*, f.nev as x_ins_user_nev  FROM nav_trans "
                             " left join felhasznalo f on (f.kod = nav_trans.x_ins_user) "
                             " WHERE szamlaszam=:szlaszam  and ceg_kod = :cegkod")
                  + Tervix_NAV_2018::NAVTesztSzures(QStringLiteral("nav_trans")) + QStringLiteral(" order by x_ins_date"));
    q_trans->setObjectName(QStringLiteral("q_trans"));
    q_hist = CreateTervixQuery(this, QStringLiteral("SELECT nav_trans_hist.*, f.nev as x_ins_user_nev\n"
                                                    "FROM public.nav_trans_hist left join felhasznalo f on (f.kod = nav_trans_hist.x_ins_user)\n"
                                                    "where trans_kod=:kod"));
    q_hist->setObjectName(QStringLiteral("q_hist"));
    // In this format mm is the month and nn the minutes.
    const QString ido = QStringLiteral("=yyyy.mm.dd. hh:nn");
    kxdstools::SetFieldFormatsOnOpen(q_trans, {QStringLiteral("x_ins_date") + ido, QStringLiteral("kuldesideje") + ido,
                                               QStringLiteral("utolso_lekerdezes_ideje") + ido,
                                               QStringLiteral("x_mod_date") + ido});
    kxdstools::SetFieldFormatsOnOpen(q_hist, {QStringLiteral("x_ins_date") + ido});
    StatuszNevMezok(q_trans, false);
    // Only the history gets the readable reason column.
    StatuszNevMezok(q_hist, true);
    ds_trans = new TDataSource(this);
    ds_trans->setObjectName(QStringLiteral("ds_trans"));
    ds_trans->SetDataSet(q_trans);
    ds_hist = new TDataSource(this);
    ds_hist->setObjectName(QStringLiteral("ds_hist"));
    ds_hist->SetDataSet(q_hist);

    setupUi(this);
    eSzamlaszam->SetText(QStringLiteral("18/0001"));
    eVevoAdatok->SetReadOnly(true);
    mHistMegjegyzes->SetReadOnly(true);

    tvTrans = CreateGridView(gridTrans, QStringLiteral("tvTrans"), ds_trans,
        {{"kod", "Tr. fej azo"}, {"x_ins_date", "Beszúrva"}, {"feladando", "Feladandó"},
         {"feladas_indoka", "Indoklás"}, {"teszt_feladas", "Teszt?"}, {"statusz_nev", "Státusz"},
         {"kuldesideje", "Küldés idő"}, {"utolso_lekerdezes_ideje", "Utolsó lekérdezés"},
         {"nav_statusz", "NAV státusz"}, {"transaction_id", "NAV tranzakció ID"}, {"x_mod_date", "Módosítva"},
         {"x_ins_user_nev", "Felhasználó"}, {"verzio", "Verzió"}},
        {.KeyFieldNames = QStringLiteral("kod"), .ColumnPrefix = QStringLiteral("colTr_")});
    tvHist = CreateGridView(gridHist, QStringLiteral("tvHist"), ds_hist,
        {{"kod", "Tr. tétel azo"}, {"x_ins_date", "Beszúrva"}, {"statusz_nev", "Státusz"},
         {"statuszindok", "Státusz indok", {}, 260}, {"nav_statusz", "NAV Státusza"},
         {"x_ins_user_nev", "Felhasználó"}, {"verzio", "Verzió"}},
        {.KeyFieldNames = QStringLiteral("kod"), .ColumnPrefix = QStringLiteral("colHist_")});
    kxdevextools::SetGridViewReadOnly(tvTrans);
    kxdevextools::SetGridViewReadOnly(tvHist);

    // A move to another attempt reloads its steps; field changes do not.
    q_trans->AfterScroll = [this](TDataSet*) { HistoriaFrissites(); };
    // Each search closes q_trans first, so the steps of the previous invoice do not stay on screen
    // beside a new result.
    q_trans->AfterClose = [this](TDataSet*) { q_hist->Close(); };

    pmXML = new QMenu(this);
    QAction* megtekintes = pmXML->addAction(QStringLiteral("Csak megtekintés"));
    megtekintes->setToolTip(
        QStringLiteral("XML megtekintés ( (az XML fájlhoz javasoljuk a Firefox / Chrome / Opera böngészőt rendelni)"));
    pmXML->setToolTipsVisible(true);
    connect(megtekintes, &QAction::triggered, this, [this] { XMLKiiras(false); });
    connect(pmXML->addAction(QStringLiteral("Mentés másként")), &QAction::triggered, this, [this] { XMLKiiras(true); });
    // This entry has no handler; choosing it just closes the menu.
    pmXML->addAction(QStringLiteral("Mégsem"));
    btnXML->setMenu(pmXML);
    connect(btnKereses, &QPushButton::clicked, this, [this] { btnKeresesClick(); });
    btnBezaras->SetModalResult(mrCancel);
}

TNAVTransactionsForm::~TNAVTransactionsForm() = default;

void TNAVTransactionsForm::btnKeresesClick()
{
    // The query is closed before its parameters change, so that Open runs it with the new values.
    q_trans->Close();
    q_trans->ParamByName(QStringLiteral("szlaszam"))->SetAsString(eSzamlaszam->Text());
    q_trans->ParamByName(QStringLiteral("cegkod"))->SetAsInteger(SzData::AktivCeg());
    q_trans->Open();
    // The customer line needs a single lookup, so its query has no owner and is freed at the end
    // of the method.
    std::unique_ptr<TTervixQuery> vevo(CreateTervixQuery(
        nullptr, QStringLiteral("Select\nCONCAT(nev,' , ',isz,' ',varos,' ',cim,' , Adószám: ',adoszam) AllCIM\n"
                                "from szamfo where szamfo.kod=:szamfokod")));
    // The invoice code comes from the row the list opens on, the earliest attempt by x_ins_date.
    vevo->ParamByName(QStringLiteral("szamfokod"))->SetAsInteger(q_trans->FieldByName(QStringLiteral("szamfo_kod"))->AsInteger());
    vevo->Open();
    eVevoAdatok->SetText(q_trans->FieldByName(QStringLiteral("szamlaszam"))->AsString() + QStringLiteral(" - ")
                         + vevo->FieldByName(QStringLiteral("AllCIM"))->AsString());
}

void TNAVTransactionsForm::HistoriaFrissites()
{
    // Closing comes before the test, so an empty list of attempts leaves an empty history and not
    // the steps of an earlier row.
    q_hist->Close();
    if (q_trans->IsEmpty())
        return;
    q_hist->ParamByName(QStringLiteral("kod"))->SetAsInteger(q_trans->FieldByName(QStringLiteral("kod"))->AsInteger());
    q_hist->Open();
}

void TNAVTransactionsForm::XMLKiiras(bool Mentes)
{
    if (!q_trans->FieldByName(QStringLiteral("feladando"))->AsBoolean()) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Nem feladandó tétel!"));
        return;
    }
    const QString xml = q_trans->FieldByName(QStringLiteral("kuldottxml"))->AsString();
    // Only the start of the text is tested, after leading blanks; the document is not parsed here.
    if (xml.trimmed().isEmpty() || !xml.trimmed().startsWith(QLatin1String("<?xml"))) {
        frmTervixMsgDialog::TervixShowMessage(
            QStringLiteral("A tétel XML üres, vagy nem megfelelő (köztes v. technikai állapotú tétel!)!"));
        return;
    }
    QString fajl;
    if (Mentes) {
        TSaveDialog dlg;
        // A number such as 18/0001 holds a slash, which a path would read as a folder separator,
        // so the number is not used as a file name directly.
        dlg.FileName = QStringLiteral("SZAMLA_") + TervixUtils::FajlnevTisztitas(eSzamlaszam->Text()) + QStringLiteral(".xml");
        dlg.DefaultExt = QStringLiteral("xml");
        if (!dlg.Execute(this))
            return;
        fajl = dlg.FileName;
    } else {
        fajl = kxmswintools::CreateTempFileName(QStringLiteral("NOFX"), QStringLiteral(".xml"));
    }
    QFile f(fajl);
    // Writes are buffered, so a full disk may show only at the flush; that is why it is checked
    // along with open and write.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(xml.toUtf8()) < 0 || !f.flush())
        throw Exception(QStringLiteral("Fájl írási hiba: ") + fajl + QStringLiteral(" (") + f.errorString() + QStringLiteral(")"));
    // The file is closed before it is handed on to be opened, so the other program finds it
    // complete.
    f.close();
    frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Az XML mentésre került a fájlba!") + CRLF + fajl);
    TervixUtils::FajlMegnyitas(this, fajl);
}
