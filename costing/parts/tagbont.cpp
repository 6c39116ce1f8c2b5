/*
 * Splits the pages that do not fill a part's sheet off into a second part. TagBontas checks the
 * page numbers, gets the remainder from Maradek and shows the choices built by Ajanlat in a modal
 * dialog. Bontas then carries out the chosen split on the query's current row, and its return
 * value to the editor tells whether the window may close. After a split the query stands on the
 * new part, in edit state, so the user goes on with that one.
 */
#include "costing/parts/tagbont.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgtransaction.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace TagBont {

namespace {

using TervixRovid::Tr;

int Egesz(TDataSet* d, const char* Mezo)
{
    return d->FieldByName(QLatin1String(Mezo))->AsInteger();
}

bool Logikai(TDataSet* d, const char* Mezo)
{
    return d->FieldByName(QLatin1String(Mezo))->AsBoolean();
}

void Ir(TDataSet* d, const char* Mezo, const QVariant& Ertek)
{
    d->FieldByName(QLatin1String(Mezo))->SetAsVariant(Ertek);
}

// One dialog is kept and reused. The QPointer turns null if the form is destroyed, and TagBontas
// then creates a new one.
QPointer<TTagBontForm> Dialogus;

}  // namespace

int TermekOldal(int Maxoldal, bool Dupla)
{
    return Dupla ? Maxoldal / 2 : Maxoldal;
}

// With more pages than fit, the remainder is the modulo: 20 pages on 16 give 4. With fewer, only a
// part filling more than half counts, and the half is taken off: 12 on 16 give 12 - 8 = 4, while 8
// on 16 give 0. Zero means there is nothing to split, and also covers a sheet without pages.
int Maradek(int Oldal, int Maxoldal, bool Dupla)
{
    const int p = TermekOldal(Maxoldal, Dupla);
    if (p < 1)
        return 0;
    if (p < Oldal) {
        const int r = Oldal % p;
        return r < 1 ? 0 : r;
    }
    if (p != Oldal && double(Oldal) / p > 0.5)
        return int(std::trunc(Oldal - p * 0.5));
    return 0;
}

TAjanlat Ajanlat(int Maradek, int Maxoldal, int Szin1, int Szin2, bool SW, int Techkod)
{
    TAjanlat a;
    a.Maradek = Maradek;
    const QString r = QString::number(Maradek), m = QString::number(Maxoldal);
    a.Memo = QStringLiteral("A tag egy ") + r + QStringLiteral(" oldalas részformát tartalamaz") +
             QStringLiteral(", amit a pontos számítás miatt célszerű külön kezelni.");
    a.Valasztas[bValtozatlan] = QStringLiteral("Változatlanul hagy");
    a.Valasztas[bSW] = QStringLiteral("Ugyanazzal a kilövéssel (") + r + QLatin1Char('/') + m +
                       QStringLiteral(" old.) megbontja, S-W");
    a.Valasztas[bSajatForma] = QStringLiteral("Ugyanazzal a kilövéssel (") + r + QLatin1Char('/') + m +
                               QStringLiteral(" old.) megbontja, saját forma");
    a.Valasztas[bFelMeret] = QStringLiteral("Fele méretű íven nyomja (") + r + QLatin1Char('/') +
                             QString::number(Maxoldal / 2) + QStringLiteral(" old.)");
    // The half-size sheet is offered only if the remainder fits on it: 4 of 16 does (16 >= 8), 12
    // of 16 does not (16 < 24).
    a.NegyedikLathato = Maxoldal >= 2 * Maradek;
    // The comparison is true when Szin2 is above zero. So 4 and 4 colours without SW preselect the
    // own form, while 4 and 0 preselect bSW.
    a.Elovalasztas = Szin1 < Szin1 + Szin2 ? (SW ? bSW : bSajatForma) : bSW;
    if (Techkod == 10) {
        a.HarmadikLathato = false;
        // The third choice is hidden here, so the preselection must not stay on it.
        if (a.Elovalasztas == bSajatForma)
            a.Elovalasztas = bSW;
    }
    return a;
}

int Bontas(TTervixQuery* Tag, TBontas Mod, int Maradek)
{
    TPgTransaction tr(GlobalPgConnection.data());
    if (Tag->State() == dsEdit || Tag->State() == dsInsert)
        Tag->Post();
    // Read before the duplication, because the writes after it go to the copy; the old row's
    // maxoldal is needed again further down.
    const int regi = Egesz(Tag, "kod");
    const int maxoldal = Egesz(Tag, "maxoldal");
    Tag->DupeRekord();
    Ir(Tag, "oldal", Maradek);
    if (Mod == bSW) {
        Ir(Tag, "sf", false);
        Ir(Tag, "kiloves", 0);
    } else if (Mod == bSajatForma) {
        Ir(Tag, "sf", true);
        Ir(Tag, "kiloves", 1);
    } else if (Mod == bFelMeret) {
        // Both sides are read before either is written. The longer side is halved and becomes
        // vagotty: 700 x 1000 turns into 700 x 500, and a fraction is cut off.
        const double x = Tag->FieldByName(QStringLiteral("vagottx"))->AsFloat();
        const double y = Tag->FieldByName(QStringLiteral("vagotty"))->AsFloat();
        Ir(Tag, "maxoldal", maxoldal / 2);
        Ir(Tag, "vagottx", std::min(x, y));
        Ir(Tag, "vagotty", std::trunc(std::max(x, y) / 2));
        Ir(Tag, "vagas", Egesz(Tag, "vagas") * 2);
        // A remainder of 8 from 16 fills the half sheet exactly, so sf and kiloves are reset as
        // for a full form.
        if (maxoldal / 2 == Maradek) {
            Ir(Tag, "sf", false);
            Ir(Tag, "kiloves", 0);
        }
    }
    Tag->Post();
    // The copy's kod is taken after the post and is the target for the copied cost lines.
    const int uj = Egesz(Tag, "kod");
    TervixCommonTools::RowCopy(QStringLiteral("tagktg"), QStringLiteral("kod"), QStringLiteral("id"), regi, uj);

    // The query is opened by kod, so if the old part is not among its rows it is opened again for
    // it.
    if (!Tag->Locate(QStringLiteral("kod"), regi)) {
        Tag->Close();
        Tag->ParamByName(QStringLiteral("kod"))->SetAsInteger(regi);
        Tag->Open();
    }
    Tag->Edit();
    const int oldal = Egesz(Tag, "oldal") - Maradek;
    Ir(Tag, "oldal", oldal);
    // With 20 pages on 16 and a remainder of 4, the old part keeps 16, which is a whole sheet, and
    // sf and kiloves are reset. The test for zero guards the modulo.
    if (maxoldal > 0 && oldal % maxoldal == 0) {
        Ir(Tag, "sf", false);
        Ir(Tag, "kiloves", 0);
    }
    Tag->Post();
    tr.Commit();
    TervixNaplo::Naploz(QStringLiteral("Tag megbontva: %1 -> %2").arg(regi).arg(uj));

    // Moves to the new part after the commit. The edit state is left open, so the caller has to
    // post or cancel it.
    Tag->Close();
    Tag->ParamByName(QStringLiteral("kod"))->SetAsInteger(uj);
    Tag->Open();
    Tag->Edit();
    return uj;
}

// False keeps the editor open: after a refusal, after a cancelled dialog, and also after a split,
// since the query then stands on the new part.
bool TagBontas(TTervixQuery* Tag)
{
    const int oldal = Egesz(Tag, "oldal");
    const int maxoldal = Egesz(Tag, "maxoldal");
    const bool dupla = Logikai(Tag, "dupla");
    if (oldal < 1) {
        frmTervixMsgDialog::TervixShowMessage(Tr(QStringLiteral("Nem adott meg terjedelmet!")));
        return false;
    }
    if (TermekOldal(maxoldal, dupla) < 1) {
        frmTervixMsgDialog::TervixShowMessage(Tr(QStringLiteral("Nem adott meg kilövést!")));
        return false;
    }
    const int r = Maradek(oldal, maxoldal, dupla);
    if (r < 1) {
        if (TNyomdaProfil::Aktualis().Csalad325485())
            return true;
        if (oldal >= maxoldal)
            return true;
        // Reached only with fewer pages than maxoldal, which must then be a multiple of them: 4
        // pages on 16 pass, 6 on 16 leave 4 and are refused.
        if (maxoldal % oldal >= 1) {
            frmTervixMsgDialog::TervixShowMessage(Tr(QStringLiteral("Nem jó kilövés, nem egész számú produkció!")));
            return false;
        }
        return true;
    }
    if (!Dialogus)
        Dialogus = CreateForm<TTagBontForm>(nullptr);
    Dialogus->Beallitas(Ajanlat(r, maxoldal, Egesz(Tag, "szin1"), Egesz(Tag, "szin2"), Logikai(Tag, "sw"),
                                Egesz(Tag, "techkod")));
    if (Dialogus->ShowModal() != mrOk)
        return false;
    const TBontas mod = Dialogus->Valasztas();
    if (mod == bValtozatlan)
        return true;
    Bontas(Tag, mod, r);
    if (Egesz(Tag, "mutacio") > 0)
        frmTervixMsgDialog::TervixShowMessage(Tr(QStringLiteral("Figyeljen a mutációs lemezek számára!")));
    return false;
}

}  // namespace TagBont

TTagBontForm::TTagBontForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TTagBontForm::~TTagBontForm() = default;

void TTagBontForm::Beallitas(const TagBont::TAjanlat& A)
{
    mMemo->setPlainText(A.Memo);
    // The order must follow TBontas, because Elovalasztas is used as an index into this array.
    QRadioButton* gombok[4] = {rbValtozatlan, rbSW, rbSajatForma, rbFelMeret};
    for (int i = 0; i < 4; ++i)
        gombok[i]->setText(A.Valasztas[i]);
    // Set in both directions, as the reused dialog may still have a button hidden from an earlier
    // offer.
    rbSajatForma->setVisible(A.HarmadikLathato);
    rbFelMeret->setVisible(A.NegyedikLathato);
    gombok[A.Elovalasztas]->setChecked(true);
}

TagBont::TBontas TTagBontForm::Valasztas() const
{
    if (rbSW->isChecked())
        return TagBont::bSW;
    if (rbSajatForma->isChecked())
        return TagBont::bSajatForma;
    if (rbFelMeret->isChecked())
        return TagBont::bFelMeret;
    return TagBont::bValtozatlan;
}
