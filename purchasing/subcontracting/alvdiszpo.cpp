/*
 * Creates dispatch rows for a job from a subcontracting letter. AlvSzallitas prefills a dialog
 * from the letter, and once it is confirmed appends up to four kinds of row to Diszpo: a sample,
 * an outgoing delivery, an incoming one and the letter's own item list. Two local lambdas frame
 * each row: kozos appends it with the common fields, the caller then sets what differs, and
 * szerkesztes posts it and offers it for editing. Cancelling the dialog leaves Diszpo untouched.
 */
#include "purchasing/subcontracting/alvdiszpo.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "hooks/dispatchhooks.h"
#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "purchasing/subcontracting/alvfo.h"

#include <QCheckBox>
#include <QLineEdit>

#include <memory>
#include "platform/core/utf8.h"

namespace {

using TervixNaplo::Naploz;

using TervixRovid::S;

// A letter's date text and time text as one moment; invalid without a date.
QDateTime Idopont(const QString& Datum, const QString& Ido)
{
    TDateTime d = 0;
    // An empty or unreadable date gives today at 00:00, and the time text is then ignored.
    if (Datum.trimmed().isEmpty() || !TryStrToDate(Datum.trimmed(), d))
        return QDateTime(QDate::currentDate(), QTime(0, 0));
    // TDateTime counts in days, so the time of day is added to the date as a fraction.
    return DateTimeToQDateTime(d + AlvFo::IdoSzovegbol(Ido));
}

// A quantity text as a number; null when it is none.
QVariant Mennyiseg(const QString& Szoveg)
{
    bool ok = false;
    // A decimal comma is accepted: "1,5" gives 1.5. A thousands point together with a comma does
    // not work: "1.234,5" becomes "1.234.5", which is no number, and the result is null.
    const double v = QString(Szoveg).replace(u',', u'.').trimmed().toDouble(&ok);
    return ok ? QVariant(v) : QVariant();
}

}  // namespace

TAlvDiszpoForm::TAlvDiszpoForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Naploz(L("Dialógus létrehozás."));
    setupUi(this);
    // Both dates start as today at midnight; AlvSzallitas overwrites them from the letter.
    const QDateTime most(QDate::currentDate(), QTime(0, 0));
    Kidatum->SetDateTime(most);
    beDatum->SetDateTime(most);
    cbAlvMinta->setChecked(TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda1Kod()));
    connect(btnOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    SetPosition(poScreenCenter);
    Naploz(L(" - kész."));
}

TAlvDiszpoForm::~TAlvDiszpoForm() { Naploz(L("Dialógus bezárása.")); }

namespace AlvDiszpo {

// Returns the number of rows kept, so 0 means the dialog was cancelled or no row was accepted.
// Diszpo is reopened for the job and is left open for the caller.
int AlvSzallitas(TDataSet* Level, int Taska, TTervixQuery* Diszpo)
{
    Naploz(L("Alvállalozói diszpo létrehozása."));
    Naploz(L("Rekord megnyitása."));
    std::unique_ptr<TTervixQuery> sorok(CreateTervixQuery(nullptr, L("select * from alval where kod=:kod order by id")));
    sorok->ParamByName(L("kod"))->SetAsInteger(Level->FieldByName(L("kod"))->AsInteger());
    sorok->Open();
    std::unique_ptr<TAlvDiszpoForm, TFormDeleter> f(CreateForm<TAlvDiszpoForm>(nullptr));
    Naploz(L("Kitöltés."));
    f->cbAlvalLista->setChecked(!sorok->IsEmpty());
    // Without items the box is both cleared and disabled, so the loop over the items cannot be
    // switched on for an empty list.
    f->cbAlvalLista->setEnabled(!sorok->IsEmpty());
    Naploz(L("Dátumok."));
    f->Kidatum->SetDateTime(Idopont(S(Level, "atadasidod"), S(Level, "atadasido")));
    f->beDatum->SetDateTime(Idopont(S(Level, "hataridod"), S(Level, "hatarido")));
    Naploz(L("Szövegek."));
    f->Megj->setText(S(Level, "atadotta"));
    Naploz(L("Példányok."));
    f->kipld->setText(S(Level, "atadottpld"));
    f->bepld->setText(S(Level, "rendeltpld"));
    // Both boxes start checked and the letter's transport text takes them back: "Önök szállítják"
    // clears both, "oda mi, vissza Önök" clears only beszallito, and any other text leaves both
    // set. They end up in the field "sajat" of the rows.
    f->kiszallito->setChecked(true);
    f->beszallito->setChecked(true);
    Naploz(L("Szállítási mód 1."));
    const QString mod = S(Level, "szall_mod").trimmed();
    if (mod == L("Önök szállítják")) {
        f->kiszallito->setChecked(false);
        f->beszallito->setChecked(false);
    }
    Naploz(L("Szállítási mód 2."));
    if (mod == L("oda mi, vissza Önök")) {
        f->kiszallito->setChecked(true);
        f->beszallito->setChecked(false);
    }
    Naploz(L("Szerkesztő ablak megmutatása."));
    Naploz(L("Dialógus megmutatása."));
    // Nothing has been written up to this point, so cancelling needs no clean-up.
    if (f->ShowModal() != mrOk)
        return 0;

    Naploz(L("Táska diszpó megnyitás, utolsóra állás."));
    TervixQuery::ReopenByParam(Diszpo, L("tsz"), Taska, true);
    Diszpo->Last();
    // Numbering continues from the last row: "7" there gives 8 here. An empty job starts at 0, and
    // so does one whose last number is not numeric.
    int sor = 0;
    if (!Diszpo->IsEmpty()) {
        bool ok = false;
        const int utolso = Diszpo->FieldByName(L("sor"))->AsString().trimmed().toInt(&ok);
        sor = ok ? utolso + 1 : 0;
    }
    TTervixPartnerData* p = TervixCommonTools::GetPartnerData(Level->FieldByName(L("partner"))->AsInteger());
    const auto d = [Diszpo](const char* n) { return Diszpo->FieldByName(QString::fromLatin1(n)); };
    // Leaves the new row open for editing, so each use must be followed by szerkesztes, which
    // posts it. Fields set here can be overwritten by the caller in between.
    const auto kozos = [&] {
        Naploz(L("Diszpo adatok feltöltése."));
        Diszpo->Append();
        d("taskaszam")->SetAsInteger(Taska);
        // Without partner data the company and address fields are left unset, and the row is still
        // created.
        if (p) {
            d("tel")->SetAsString(p->daTel());
            d("ceg")->SetAsString(p->daCegnev());
            d("isz")->SetAsString(p->daIsz());
            d("varos")->SetAsString(p->daVaros());
            d("utca")->SetAsString(p->daUtca());
            d("adoszam")->SetAsString(p->daAdoszam());
        }
        // A number given on the letter takes precedence over the partner's own.
        if (!S(Level, "alvfax").isEmpty())
            d("tel")->SetAsString(S(Level, "alvfax"));
        d("kontakt")->SetAsString(S(Level, "alvugyintezo"));
        d("tipus")->SetAsInteger(3);
        d("sor")->SetAsString(QString::number(sor));
        d("megjegyzes")->SetAsString(S(Level, "muvelet"));
        d("rendkod")->SetAsInteger(Level->FieldByName(L("alvrend"))->AsInteger());
    };
    // Posts the row and opens it in the dispatch editor; a row the editor
    // does not accept is deleted at once.
    int megtartott = 0;
    const auto szerkesztes = [&] {
        Naploz(L("Mentés."));
        Diszpo->Post();
        const int kod = d("kod")->AsInteger();
        Naploz(L("Diszpo szerkesztés: ") + QString::number(kod));
        // With no editor hooked in, the row counts as accepted.
        const bool ok = !DispatchHooks.DiszpoSzerkesztes || DispatchHooks.DiszpoSzerkesztes(kod);
        if (!ok) {
            // The row is looked up by key before deleting, so that Delete cannot hit another row
            // if the cursor has moved while editing.
            if (Diszpo->Locate(L("kod"), kod, {}))
                Diszpo->Delete();
            return false;
        }
        ++megtartott;
        return true;
    };
    // The letter's note goes into the sample and outgoing rows, and only if the user asked for it;
    // otherwise it is empty.
    const QString memo = f->cbLeiras->isChecked() ? S(Level, "megjegyzes") : QString();
    if (f->cbAlvMinta->isChecked()) {
        Naploz(L("Minta rögzítése."));
        kozos();
        Naploz(L("Egyéb mezők."));
        d("pld")->SetAsInteger(1);
        // Replaces the operation text that kozos has just put in.
        d("megjegyzes")->SetAsString(TervixCommonTools::CrossTrans(L("MINTA")));
        d("datum")->SetAsDateTime(QDateTimeToDateTime(f->Kidatum->DateTime()));
        d("memo")->SetAsString(memo);
        d("me")->SetAsString(TervixCommonTools::CrossTrans(L("db")));
        d("ki")->SetAsString(TervixCommonTools::CrossTrans(L("KI")));
        Naploz(L("Diszpó módosítás."));
        // Only a kept row uses up its number: if the sample was 8 and is rejected, the outgoing
        // row becomes 8, otherwise 9.
        if (szerkesztes())
            ++sor;
    }
    if (f->cKiszallit->isChecked()) {
        Naploz(L("Kiszállítás rögzítése."));
        kozos();
        // A text that is no number stores null, not 0.
        d("pld")->SetValue(Mennyiseg(f->kipld->text()));
        d("memo")->SetAsString(memo);
        d("sajat")->SetAsBoolean(f->kiszallito->isChecked());
        d("datum")->SetAsDateTime(QDateTimeToDateTime(f->Kidatum->DateTime()));
        d("me")->SetAsString(S(Level, "atadottegyseg"));
        d("ki")->SetAsString(TervixCommonTools::CrossTrans(L("KI")));
        d("megjegyzes")->SetAsString(f->Megj->text());
        if (szerkesztes())
            ++sor;
    }
    if (f->cBeszallit->isChecked()) {
        Naploz(L("Beszállítás rögzítése."));
        kozos();
        d("pld")->SetValue(Mennyiseg(f->bepld->text()));
        // The incoming row takes beszallito, where the outgoing one takes kiszallito, so the two
        // directions can have different carriers.
        d("sajat")->SetAsBoolean(f->beszallito->isChecked());
        d("datum")->SetAsDateTime(QDateTimeToDateTime(f->beDatum->DateTime()));
        d("me")->SetAsString(S(Level, "rendeltegyseg"));
        d("ki")->SetAsString(TervixCommonTools::CrossTrans(L("BE")));
        szerkesztes();
    }
    if (f->cbAlvalLista->isChecked()) {
        Naploz(L("Alváll. rögzítése."));
        for (sorok->First(); !sorok->Eof(); sorok->Next()) {
            Naploz(L("Új alv. tétel beszúrás."));
            TDataSet* a = sorok.get();
            kozos();
            // Quantity and date are copied as values, so a null in the item stays null in the row.
            d("pld")->SetValue(a->FieldByName(L("pld"))->Value());
            d("sajat")->SetAsBoolean(f->beszallito->isChecked());
            d("datum")->SetValue(a->FieldByName(L("datum"))->Value());
            d("ido")->SetAsString(S(a, "ido"));
            // The item's own address and remark replace those of the partner and the letter, even
            // when they are empty. Telephone and tax number remain as kozos set them.
            for (const char* n : {"ceg", "varos", "utca", "isz", "megjegyzes"})
                d(n)->SetAsString(S(a, n));
            const bool ki = a->FieldByName(L("kiszallitas"))->AsBoolean();
            d("ki")->SetAsString(TervixCommonTools::CrossTrans(ki ? L("KI") : L("BE")));
            // The item has its direction but takes the unit from the letter: the handed-over unit
            // for KI, the ordered one for BE.
            d("me")->SetAsString(S(Level, ki ? "atadottegyseg" : "rendeltegyseg"));
            szerkesztes();
        }
        Naploz(L("Minden tétel kész."));
    }
    Naploz(L("Al. diszpo lekérdezés és dialógus felszabadítás."));
    Naploz(L("Alvállalozói diszpo létrehozás vége."));
    return megtartott;
}

}  // namespace AlvDiszpo
