/*
 * Lists the rows of kimenoemail in a grid and shows the current row's letter, recipients and
 * attachments beside it. Two methods fill the same SQL dataset: Szures builds a query from the
 * filter boxes, RekordLevelei takes the mails of one record. Both set the SQL text on a closed
 * dataset and call MezokHozzaadasa before opening it, because the grid shows lookup and calculated
 * fields. The dataset's events drive the rest: SQLCalcFields fills the calculated fields,
 * ReszletekFrissitese the detail views. The functions of the KimenoEmailek namespace supply kind
 * names and recipient HTML to the form, and KimenoEmailekMutatasa runs the form modally for one
 * record.
 */
#include "communication/mail/kimenoemailek.h"

#include "communication/mail/mailhibakezeles.h"
#include "communication/mail/tervixemail.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "ui/frmelemzogrid.h"
#include "ui/htmleditor.h"
#include "ui/kxdevextools.h"
#include "ui/tervixhtpreviewframe.h"
#include "ui/tervixpopupusergrid.h"
#include "communication/mail/universaltervixsmtp.h"
#include "platform/grid/gridcolumns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <memory>
#include "hooks/partnerhooks.h"

namespace {

using MailHibakezeles::Guarded;

// The LIKE pattern that finds Text anywhere, its wildcards taken literally.
QString ContainsPattern(const QString& Text)
{
    // Each wildcard or backslash gets a backslash in front, so "a_b" becomes "%a\_b%" and finds
    // only a real underscore. The query has no ESCAPE clause, so this relies on backslash being
    // the database's default LIKE escape.
    QString p;
    for (QChar c : Text) {
        if (c == u'%' || c == u'_' || c == u'\\')
            p += u'\\';
        p += c;
    }
    return u'%' + p + u'%';
}

}  // namespace

// Builds the datasets, the grid and the button handlers without running a query; the list stays
// empty until Szures or RekordLevelei is called.
TKimenoEmailekForm::TKimenoEmailekForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);

    SQL = CreateTervixQuery(this, QString());
    SQL->setObjectName(QStringLiteral("SQL"));
    SQL->OnCalcFields = [this](TDataSet*) { SQLCalcFields(); };
    // Scrolling, opening and closing all refresh the details, so a closed or empty list also
    // clears them. The handlers write to widgets that setupUi creates further down, so SQL must
    // not be opened before that call.
    SQL->AfterScroll = [this](TDataSet*) { ReszletekFrissitese(); };
    SQL->AfterOpen = [this](TDataSet*) { ReszletekFrissitese(); };
    SQL->AfterClose = [this](TDataSet*) { ReszletekFrissitese(); };
    Userek = CreateTervixQuery(this, QStringLiteral("select kod, nev from felhasznalo"));
    Userek->setObjectName(QStringLiteral("Userek"));
    dsSQL = new TDataSource(this);
    dsSQL->SetDataSet(SQL);

    setupUi(this);
    deTol->setDate(QDate::currentDate());
    deIg->setDate(QDate::currentDate());
    // The combo box holds the names in the order of TipusNevek; Szures turns the chosen index back
    // into a code through TipusKodok.
    cmbTipus->addItems(KimenoEmailek::TipusNevek());
    const TGridColumns dbViewOszlopok = {
        {"kuldonev", "Küldő"},
        {"x_ins_date", "Időpont"},
        {"tipusnev", "Típus"},
        {"targy", "Tárgy"},
    };
    dbView = CreateGridView(cxGrid1, QStringLiteral("dbView"), dsSQL, dbViewOszlopok,
        {.GroupByBox = true, .ColumnAutoWidth = true, .ReadOnly = true, .CellSelect = false, .ColumnPrefix = "dbView"});
    // Index 1 is x_ins_date, by its place in dbViewOszlopok; inserting a column before it means
    // changing this index too.
    dbView->Columns(1)->Properties.Kind = epkDateTime;
    dbView->SetColumnsCustomized(true);
    connect(btnStart, &QPushButton::clicked, this, [this] { Guarded([this] { Szures(); }); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnSzurok, &QPushButton::clicked, this, [this] { btnSzurokClick(); });
    connect(btnNyomtatas, &QPushButton::clicked, this, [this] { Guarded([this] { btnNyomtatasClick(); }); });
    connect(btnPDFExport, &QPushButton::clicked, this, [this] { Guarded([this] { btnPDFExportClick(); }); });
    connect(btnUjraKuldes, &QPushButton::clicked, this, [this] { Guarded([this] { btnUjraKuldesClick(); }); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { Close(); });
    // The hook is optional: when no procedure is registered, the click does nothing.
    connect(btnBeallitasok, &QPushButton::clicked, this, [this] {
        if (PartnerHooks.LekerdezesParameterKezeloMegnyitasProc)
            Guarded([this] { PartnerHooks.LekerdezesParameterKezeloMegnyitasProc(this, gbSzurok); });
    });

    ElemzoGrid1->InitFrame(cxGrid1, this, false);
    // The sender starts as the logged-on user. Without right 999 the sender controls are disabled
    // here, but the restriction itself is made in Szures, which checks the right again at each
    // run.
    luKuldo->SetKeyValue(QString::number(TervixCommonTools::AktUserKod));
    const bool admin = TervixJogok::VanJogosultsag(999);
    cbKuldo->setEnabled(admin);
    luKuldo->setEnabled(admin);
}

TKimenoEmailekForm::~TKimenoEmailekForm()
{
    // Called while this class's part of the object still exists; once the base destructor runs,
    // the members declared here are gone and virtual calls no longer reach this class.
    BeforeDestruction();
}

// Both callers have already set the SQL text, whose fields AddAllFields adds. FMezokKesz lets this
// run once per form, since the fields are kept when the query text changes and a second run would
// add them again.
void TKimenoEmailekForm::MezokHozzaadasa()
{
    if (FMezokKesz)
        return;
    SQL->AddAllFields();
    Userek->Open();
    // Shows the nev of the Userek row whose kod equals the mail's x_ins_user.
    SQL->AddLookUpField(QStringLiteral("kuldonev"), TWideStringField::Create, 100, Userek, QStringLiteral("x_ins_user"),
                        QStringLiteral("kod"), QStringLiteral("nev"));
    SQL->AddCalcField(QStringLiteral("tipusnev"), TWideStringField::Create, 50);
    SQL->AddCalcField(QStringLiteral("cimzettlista"), TWideStringField::Create, 5000);
    if (TField* f = SQL->FindField(QStringLiteral("x_ins_date")))
        f->SetDisplayLabel(QStringLiteral("Időpont"));
    FMezokKesz = true;
}

// Collects the conditions as SQL text and their values in two parallel lists, then reopens the
// query. The values go in as parameters, never into the text, so each condition must add as many
// names as values.
void TKimenoEmailekForm::Szures()
{
    // "where true" lets each filter append its own " and ..." without knowing whether it is the
    // first one.
    QString sql = QStringLiteral("select kimenoemail.* from kimenoemail where true");
    QVariantList values;
    QStringList names;
    // Without right 999 only one's own mails, whatever the boxes say.
    const bool admin = TervixJogok::VanJogosultsag(999);
    if (!admin || cbKuldo->isChecked()) {
        sql += QStringLiteral(" and x_ins_user = :kuldo");
        names << QStringLiteral("kuldo");
        // A user without right 999 gets his own code here and not the value of the box, so
        // clearing the check boxes does not widen his list.
        values << (admin ? QVariant(luKuldo->KeyValue().toInt()) : QVariant(TervixCommonTools::AktUserKod));
    }
    if (cbIdoszak->isChecked()) {
        // The cast drops the time of day, so mails written at any hour of the last day are
        // included. With both dates equal the filter covers that one day.
        sql += QStringLiteral(" and cast(x_ins_date as date) between :tol and :ig");
        names << QStringLiteral("tol") << QStringLiteral("ig");
        values << deTol->date() << deIg->date();
    }
    if (cbCimzett->isChecked()) {
        sql += QStringLiteral(" and lower(coalesce(cimzettek, '')) like :cimzett");
        names << QStringLiteral("cimzett");
        // The column is lower-cased in SQL and the search text here, which makes the search ignore
        // case; coalesce treats a missing recipient list as empty text.
        values << ContainsPattern(teCimzett->text().toLower());
    }
    // With nothing selected the index is -1 and the kind filter is left out, even if its box is
    // checked.
    if (cbTipus->isChecked() && cmbTipus->currentIndex() >= 0) {
        sql += QStringLiteral(" and tipus = :tipus");
        names << QStringLiteral("tipus");
        values << KimenoEmailek::TipusKodok().value(cmbTipus->currentIndex());
    }
    sql += QStringLiteral(" order by kod");

    // Remembers the current row before closing, so that the new list can return to it. The variant
    // stays invalid when there was no row, and a row that the new filter excludes is simply not
    // found again.
    QVariant kod;
    if (SQL->Active() && !SQL->IsEmpty())
        kod = SQL->FieldByName(QStringLiteral("kod"))->AsInteger();
    SQL->Close();
    SQL->SQL()->SetText(sql);
    for (int i = 0; i < names.size(); ++i)
        SQL->ParamByName(names[i])->SetValue(values[i]);
    MezokHozzaadasa();
    SQL->Open();
    if (kod.isValid())
        SQL->Locate(QStringLiteral("kod"), kod);
}

// Both conditions are needed: levelkod is looked up together with the kind, so equal codes under
// different kinds are kept apart. The filter boxes play no part here.
void TKimenoEmailekForm::RekordLevelei(const QString& Tipus, int Kod)
{
    SQL->Close();
    SQL->SQL()->SetText(QStringLiteral(
        "select kimenoemail.* from kimenoemail where tipus = :tipus and levelkod = :levelkod order by kod"));
    SQL->ParamByName(QStringLiteral("tipus"))->SetValue(Tipus);
    SQL->ParamByName(QStringLiteral("levelkod"))->SetValue(Kod);
    MezokHozzaadasa();
    TervixUtils::DataSetFrissites(SQL);
}

// Runs for each row as it is calculated, so it only reads fields of the row and writes the two
// calculated ones.
void TKimenoEmailekForm::SQLCalcFields()
{
    SQL->FieldByName(QStringLiteral("tipusnev"))
        ->SetAsString(KimenoEmailek::FajlTipusNev(SQL->FieldByName(QStringLiteral("tipus"))->AsString()));
    SQL->FieldByName(QStringLiteral("cimzettlista"))
        ->SetAsString(KimenoEmailek::CimzettLista(SQL->FieldByName(QStringLiteral("cimzettek"))->AsString()));
}

void TKimenoEmailekForm::ReszletekFrissitese()
{
    // Fields are read only when there is a current row; otherwise all three views are emptied, so
    // no details of an earlier letter remain on screen.
    const bool row = SQL->Active() && !SQL->IsEmpty();
    hvLevel->setHtml(row ? SQL->FieldByName(QStringLiteral("html_level"))->AsString() : QString());
    hvCimzettek->setHtml(row ? SQL->FieldByName(QStringLiteral("cimzettlista"))->AsString() : QString());
    mCsatolmanyok->setPlainText(row ? SQL->FieldByName(QStringLiteral("csatolmanyok"))->AsString() : QString());
}

// Only unchecks the boxes: the entered dates, texts and selections stay, and the list is not
// queried again from here.
void TKimenoEmailekForm::btnTorlesClick()
{
    for (QCheckBox* c : gbSzurok->findChildren<QCheckBox*>())
        c->setChecked(false);
}

void TKimenoEmailekForm::btnSzurokClick()
{
    // isVisibleTo gives the box's own shown or hidden state even while the form itself is not on
    // screen, where isVisible would be false.
    gbSzurok->setVisible(!gbSzurok->isVisibleTo(this));
}

void TKimenoEmailekForm::btnNyomtatasClick()
{
    // Prints the letter as the viewer holds it, whereas the PDF preview below starts from the
    // stored html_level and passes the viewer's style sheet along.
    if (SQL->Active() && !SQL->IsEmpty())
        HtmlEditor::HTMLNyomtatas(hvLevel->toHtml());
}

void TKimenoEmailekForm::btnPDFExportClick()
{
    if (SQL->Active() && !SQL->IsEmpty())
        TervixHtPreviewFrame::ShowHtmlPrintPreview(SQL->FieldByName(QStringLiteral("html_level"))->AsString(),
                                                   hvLevel->document()->defaultStyleSheet(), Caption(), 0, 0);
}

// Opens the composer filled from the stored row: letter, kind, record code, subject, recipients
// and attachments. The list is then refreshed and positioned by kod, so the user stays on the same
// mail.
void TKimenoEmailekForm::btnUjraKuldesClick()
{
    if (!SQL->Active() || SQL->IsEmpty())
        return;
    auto s = [this](const char* f) { return SQL->FieldByName(QString::fromLatin1(f))->AsString(); };
    TervixEmail::EmailSzerkesztoMegnyitasa(s("html_level"), s("tipus"),
                                           SQL->FieldByName(QStringLiteral("levelkod"))->AsInteger(), -1, false,
                                           s("targy"), s("cimzettek"), s("csatolmanyok"));
    TervixUtils::FrissitesKulcsPozicioval(SQL, QStringLiteral("kod"));
}

namespace KimenoEmailek {

// Parallel to TipusNevek: the same index must mean the same kind in both, for example index 2 is
// "VIG" here and "Visszaigazolás" there. A new kind has to be inserted at the same place in both
// lists.
const QStringList& TipusKodok()
{
    static const QStringList kodok{"LVL", "ARK", "VIG", "ALV", "STN", "RND", "TSK", "---", "MDL",
                                   "PRJ", "ISO", "BSZ", "KSZ", "FSZ", "KMP", "TMK", "KRU"};
    return kodok;
}

const QStringList& TipusNevek()
{
    static const QStringList nevek{
        QStringLiteral("Ajánlatközlő"), QStringLiteral("Ajánlatkérés"), QStringLiteral("Visszaigazolás"),
        QStringLiteral("Alvállalkozói megrendelés"), QStringLiteral("Szerszám rendelés"),
        QStringLiteral("Készlet rendelés"), QStringLiteral("Táska"), QStringLiteral("Egyéb"),
        QStringLiteral("Modell készítés"), QStringLiteral("Projekt"), QStringLiteral("ISO hibalap"),
        QStringLiteral("Bejövő számla"), QStringLiteral("Kimenő számla"), QStringLiteral("Fizetési felszólítás"),
        QStringLiteral("Kompenzációs levél"), QStringLiteral("TMK lap"), QStringLiteral("Készáru")};
    return nevek;
}

// Covers more kinds than the filter lists, and its wording may differ from theirs: "LVL" is
// "Ajánlatközlő levél" here. An unknown code gives an empty text.
QString FajlTipusNev(const QString& Tipus)
{
    struct TNev {
        const char* tipus;
        const char* nev;
    };
    static const TNev nevek[] = {
        {"AJ", "Árajánlat"}, {"LVL", "Ajánlatközlő levél"}, {"PAR", "Partner"},
        {"ALV", "Alvállalkozó megrendelés"}, {"CRM", "CRM"}, {"VIG", "Megrendelés visszaigazolás"},
        {"ISO", "ISO"}, {"---", "Egyéb"}, {"TMK", "TMK"}, {"MDL", "Modell készítés"},
        {"CIK", "Készlet cikk"}, {"KMP", "Kompenzációs levél"}, {"MVT", "Montírvázat"},
        {"FSZ", "Fizetési felszólítás"}, {"SZL", "Szállítólevél"}, {"KRU", "Készáru"},
        {"STN", "Szerszám"}, {"TDN", "Termékdíj nyilatkozat"}, {"BSZ", "Bejövő számla"},
        {"PRB", "Probléma"}, {"KSZ", "Kimenő számla"}, {"MLG", "Munkalap gép"},
        {"SAB", "Termék sablon"}, {"KSET", "Klisé garnitúra"}, {"TSK", "Táska"},
        {"TAG", "Árajánlat tag"}, {"PRJ", "Pojekt"}, {"FJL", "Fájlok"},
        {"ARK", "Árajánlat kérés"}, {"FGY", "Fájl gyűjtő"}, {"BIZ", "Készlet bizonylat"},
        {"ZPRJK", "Papír reklamációs jegyzőkönyv"}, {"RND", "Készlet rendelés"}, {"RLJ", "Raklapjegy"},
        {"BESZ", "Beszállítás"}, {"KÁBE", "Készáru beszállítás"}, {"KÁKI", "Készáru kiszállítás"},
    };
    // Upper-casing lets "lvl" match "LVL". The table's codes are decoded as UTF-8 because some
    // hold accented letters, such as "KÁBE".
    const QString t = Tipus.isEmpty() ? QStringLiteral("TSK") : Tipus.toUpper();
    for (const TNev& n : nevek)
        if (t == QString::fromUtf8(n.tipus)) {
            return TervixCommonTools::CrossTrans(QString::fromUtf8(n.nev));
        }
    return QString();
}

// SortByRecipType splits the stored text into the three lists, and each list is turned into HTML
// with one recipient per line. The To heading appears even when there are no such recipients.
QString CimzettLista(const QString& Cimzettek)
{
    QStringList to, cc, bcc;
    UniversalTervixSMTP::SortByRecipType(Cimzettek, false, to, cc, bcc, QStringLiteral(" "), false, true);
    auto par = [](const QStringList& l) {
        QString html;
        TervixUtils::SzovegHTMLbe(l.join(u'\r'), false, QString(), html);
        return html;
    };
    QString html = QStringLiteral("<P><B>Címzett:</B><BR>") + par(to);
    if (!cc.isEmpty())
        html += QStringLiteral("<B>Másolat:</B><BR>") + par(cc);
    if (!bcc.isEmpty())
        html += QStringLiteral("<B>Titkos másolat:</B><BR>") + par(bcc);
    return html + QStringLiteral("</P>");
}

void KimenoEmailekMutatasa(const QString& Tipus, int Kod)
{
    // The form has no owner, so this pointer alone destroys it, also on the early return and when
    // an exception is thrown.
    std::unique_ptr<TKimenoEmailekForm, TFormDeleter> form(CreateForm<TKimenoEmailekForm>(nullptr));
    // The filter box and its toggle are hidden because the list is fixed to one record.
    form->gbSzurok->setVisible(false);
    form->btnSzurok->setVisible(false);
    form->RekordLevelei(Tipus, Kod);
    if (form->SQL->IsEmpty()) {
        TervixFormDevExUnit::TervixShowMessage(QStringLiteral("Nincs kimenő e-mail."));
        return;
    }
    form->ShowModal();
}

}  // namespace KimenoEmailek
