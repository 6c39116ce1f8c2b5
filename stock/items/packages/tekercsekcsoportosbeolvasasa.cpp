/*
 * Collects reel barcodes from a memo into an in-memory dataset and hands them back as two parallel
 * lists. A change in the memo starts a short timer, and the timer runs the check, which rebuilds
 * the dataset, the total and the error list from the full text. OK runs the same check at once and
 * closes the form only if it found no error and at least one reel. The caller then reads the
 * dataset of the still living form.
 */
#include "stock/items/packages/tekercsekcsoportosbeolvasasa.h"

#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "stock/items/packages/vonalkod_beolvasas_offline_eszkozrol.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTimer>
#include "platform/core/utf8.h"

namespace {

// True for an empty string too; the caller has already dropped empty lines. Only the characters 0
// to 9 pass, not digits of other scripts.
bool CsakSzamjegy(const QString& s)
{
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

}  // namespace

Tfrm_TekercsekCsoportosBeolvasasa::Tfrm_TekercsekCsoportosBeolvasasa(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);

    mTekercsek = new TClientDataSet(this);
    mTekercsek->setObjectName(L("mTekercsek"));
    mTekercsek->FieldDefs().Add(L("teljes_vonalkod"), ftString, 30);
    mTekercsek->FieldDefs().Add(L("vonalkod"), ftString, 30);
    mTekercsek->FieldDefs().Add(L("suly"), ftInteger);
    mTekercsek->CreateDataSet();
    dsTekercsek = new TDataSource(this);
    dsTekercsek->SetDataSet(mTekercsek);
    // The grid shows just these two columns; teljes_vonalkod stays in the dataset for
    // TekercsekBeolvasasa.
    const TGridColumns tvTekercsekOszlopok = {{"suly", "Súly", {}, 0, true, true}, {"vonalkod", "Vonalkód", {}, 0, true, true}};
    tvTekercsek = CreateGridView(Grid, L("tvTekercsek"), dsTekercsek, tvTekercsekOszlopok,
                                 {.GroupByBox = true, .ColumnPrefix = L("col_")});
    edOfflineMappa =
        Vonalkod_Beolvasas_Offline_Eszkozrol::Offline_Mappa_Szerkeszto_Letrehozasa(this, memoVonalkodok, lcOfflineMappa);

    tmEllenorzes = new QTimer(this);
    tmEllenorzes->setObjectName(L("tmEllenorzes"));
    // Each start() restarts a running timer, so a burst of scanned characters ends in one check
    // after the last of them.
    tmEllenorzes->setSingleShot(true);
    tmEllenorzes->setInterval(100);
    connect(tmEllenorzes, &QTimer::timeout, this, &Tfrm_TekercsekCsoportosBeolvasasa::Ellenorzes);
    connect(memoVonalkodok, &QPlainTextEdit::textChanged, this, [this] {
        if (!FIrasban)
            tmEllenorzes->start();
    });
    connect(btnOK, &QPushButton::clicked, this, &Tfrm_TekercsekCsoportosBeolvasasa::btnOKClick);
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

Tfrm_TekercsekCsoportosBeolvasasa::~Tfrm_TekercsekCsoportosBeolvasasa() = default;

void Tfrm_TekercsekCsoportosBeolvasasa::Ellenorzes()
{
    tmEllenorzes->stop();
    QStringList hibak;
    Osszeg = 0;
    mTekercsek->EmptyDataSet();
    QStringList marad;
    bool ismetles = false;
    for (QString sor : memoVonalkodok->toPlainText().split(u'\n')) {
        sor = sor.trimmed();
        if (sor.isEmpty())
            continue;
        if (sor.length() < 12) {
            hibak << L("Túl rövid vonalkód: ") + sor;
            // A refused line stays in the text, so a rewrite after a duplicate does not lose it
            // and its error comes up again at the next check.
            marad << sor;
            continue;
        }
        if (sor.length() > 18) {
            hibak << L("Túl hosszú vonalkód: ") + sor;
            marad << sor;
            continue;
        }
        // This error does not skip the line: its row may still be added, but the filled error list
        // keeps OK from closing the form.
        if (!CsakSzamjegy(sor))
            hibak << L("Nem szám karakterek: ") + sor;
        const QString kod = sor.left(12).trimmed();
        // With 123456780250999 the code is 123456780250 and the weight text is 0250, so 250 is
        // added to the total.
        const QString sulySzoveg = sor.mid(8, 4).trimmed();
        int suly = 0;
        if (!TryStrToInt(sulySzoveg, suly)) {
            hibak << L("Érvénytelen súly: ") + sulySzoveg;
            marad << sor;
            continue;
        }
        // The dataset holds the rows of this run only, so the first line with a code wins. Later
        // ones are left out of marad, even if their characters after the twelfth differ.
        if (mTekercsek->Locate(L("vonalkod"), kod, {})) {
            ismetles = true;
            continue;
        }
        marad << sor;
        mTekercsek->Append();
        mTekercsek->FieldByName(L("teljes_vonalkod"))->SetAsString(sor);
        mTekercsek->FieldByName(L("vonalkod"))->SetAsString(kod);
        mTekercsek->FieldByName(L("suly"))->SetAsInteger(suly);
        mTekercsek->Post();
        Osszeg += suly;
    }
    mTekercsek->First();
    memoHibak->setPlainText(hibak.join(u'\n'));
    lOsszesen->setText(L("Összesen: ") + FormatFloat(L(",###."), Osszeg));
    if (!ismetles)
        return;
    // setPlainText emits textChanged at once; the flag keeps this rewrite from starting another
    // check.
    FIrasban = true;
    memoVonalkodok->setPlainText(marad.join(u'\n'));
    FIrasban = false;
    // The alert: the total and the form red for a moment, and a beep.
    Jelzes = true;
    const QPalette formSzin = palette(), cimkeSzin = lOsszesen->palette();
    QPalette piros = formSzin;
    piros.setColor(QPalette::Window, QColor(255, 0, 0));
    QPalette pirosCimke = cimkeSzin;
    pirosCimke.setColor(QPalette::WindowText, QColor(255, 0, 0));
    setPalette(piros);
    lOsszesen->setPalette(pirosCimke);
    QApplication::beep();
    QTimer::singleShot(250, this, [this, formSzin, cimkeSzin] {
        setPalette(formSzin);
        lOsszesen->setPalette(cimkeSzin);
        Jelzes = false;
    });
}

void Tfrm_TekercsekCsoportosBeolvasasa::btnOKClick()
{
    // The timer may still be pending after the last keystroke, so the check runs here instead of
    // relying on an earlier result.
    Ellenorzes();
    if (memoHibak->toPlainText().isEmpty() && !mTekercsek->IsEmpty())
        SetModalResult(mrOk);
}

namespace TekercsekCsoportosBeolvasasa {

bool TekercsekBeolvasasa(QStringList& vVonalkodok, QList<int>& vSulyok)
{
    vVonalkodok.clear();
    vSulyok.clear();
    Tfrm_TekercsekCsoportosBeolvasasa f;
    if (f.ShowModal() != mrOk)
        return false;
    for (f.mTekercsek->First(); !f.mTekercsek->Eof(); f.mTekercsek->Next()) {
        vVonalkodok << f.mTekercsek->FieldByName(L("teljes_vonalkod"))->AsString();
        vSulyok << f.mTekercsek->FieldByName(L("suly"))->AsInteger();
    }
    return true;
}

}  // namespace TekercsekCsoportosBeolvasasa
