/*
 * Moves a reel to a scrap store together with its complaint data, or just edits that data,
 * depending on one flag. Inicializalas sets the form up for the chosen mode and fills it from the
 * package; OkClick checks the input and calls Mentes, which does the database work in one
 * transaction. Mentes rolls back and throws the error on, and OkClick logs and shows it. The
 * scrap-store codes from the option serve twice, for the list of target stores and for recognising
 * a reel that is already in one.
 */
#include "stock/packages/tekercs_athelyezes_selejtraktarba.h"

#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagoperator.h"
#include "stock/engine/tervixtekercsek.h"

#include "base/kxsystools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

#include <QRegularExpression>
#include "platform/core/utf8.h"

namespace {

// The scrap-store codes of the option as whole numbers (others dropped).
QList<int> Selejt_Raktarak()
{
    // Codes are trimmed before conversion, so "12", " 15" and "abc" give 12 and 15. Inicializalas
    // joins the result into SQL text, which works because only whole numbers get through.
    QList<int> r;
    for (const QString& k : TervixBizonylatGenerator::Selejt_Raktarkodok()) {
        bool ok = false;
        const int v = k.trimmed().toInt(&ok);
        if (ok)
            r << v;
    }
    return r;
}

// An empty editor gives 0, which stands for "no date"; Inicializalas turns it back into an empty
// editor.
TDateTime Datum(const TcxDateEdit* e)
{
    return e->EditValue().isNull() ? 0 : QDateTimeToDateTime(e->DateTime());
}

}  // namespace

namespace Tekercs_Athelyezes_SelejtRaktarba {

bool Tekercs_Selejt_Raktarba(int aCsomag_Kod, bool aAthelyezes)
{
    std::unique_ptr<Tfrm_Tekercs_Athelyezes_SelejtRaktarba, TFormDeleter> f(
        CreateForm<Tfrm_Tekercs_Athelyezes_SelejtRaktarba>(nullptr));
    // Has to come before Inicializalas, which opens the package by this code.
    f->FCsomag_Kod = aCsomag_Kod;
    f->Inicializalas(aAthelyezes);
    return f->ShowModal() == mrOk;
}

void Mentes(int aCsomag_Kod, bool aAthelyezes, int aRaktar, const TTekercs_Reklamacios_Adatok& aAdatok)
{
    TervixNaplo::Naploz(L("Tr. indítás."));
    // Declared outside the try block so that the catch branch can still roll it back.
    TPgTransaction tr(GlobalPgConnection);
    try {
        TTervixCsomagOperator* op = TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
        op->SetCsomagKod(aCsomag_Kod);
        // A move hands the complaint data to the operator along with the store. Otherwise the
        // package is opened for editing, which sets ds, the data is written into that dataset, and
        // Csomag_Modositas saves it; the three calls depend on this order.
        if (aAthelyezes) {
            op->Csomag_Mozgatas_Selejt_Raktarba(aRaktar, QString(), aAdatok);
        } else {
            TDataSet* ds = nullptr;
            op->Megnyitas_Szerkesztesre(ds);
            TervixBizonylatGenerator::Tekercs_Reklamacios_Adatok_Mentese(ds, aAdatok);
            op->Csomag_Modositas();
        }
        TervixNaplo::Naploz(L("Tr. mentés."));
        tr.Commit();
    } catch (const Exception&) {
        // The shared operator drops what it had open with the rolled-back rows.
        TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
        tr.Rollback();
        TervixNaplo::Naploz(L("Tr. vissza: OK"));
        // Passed on so that OkClick can show the message and keep the window open.
        throw;
    }
}

}  // namespace Tekercs_Athelyezes_SelejtRaktarba

Tfrm_Tekercs_Athelyezes_SelejtRaktarba::Tfrm_Tekercs_Athelyezes_SelejtRaktarba(QObject* AOwner)
    : TTervixDevExForm(AOwner)
    
{
    SetPosition(poScreenCenter);
    // Returns the columns without rows, so the lookup has a valid source from the start. When only
    // the data is edited, the query stays like this.
    q_raktar = CreateTervixQuery(this, L("select * from mrraktar where false"));
    ds_raktar = new TDataSource(this);
    ds_raktar->setObjectName(L("ds_raktar"));
    ds_raktar->SetDataSet(q_raktar);
    setupUi(this);
    b_megsem->SetModalResult(mrCancel);
    cb_sablon->SetDropDownListStyle(lsFixedList);
    lu_raktar->SetListSource(ds_raktar);
    lu_raktar->SetKeyFieldNames(L("kod"));
    lu_raktar->SetListFieldNames(L("nev"));
    connect(b_valaszt, &QPushButton::clicked, this, [this] { SablonValasztClick(); });
    connect(b_ok, &QPushButton::clicked, this, [this] { OkClick(); });
}

Tfrm_Tekercs_Athelyezes_SelejtRaktarba::~Tfrm_Tekercs_Athelyezes_SelejtRaktarba() = default;

void Tfrm_Tekercs_Athelyezes_SelejtRaktarba::Inicializalas(bool aAthelyezes)
{
    FAthelyezes = aAthelyezes;
    TTervixCikkCsomagData cs;
    // Without a package the title lacks the identifier and the stored complaint data is not read.
    const bool van = cs.Megnyitas_Koddal(FCsomag_Kod, true);
    QString cim = L("Tekercs ") + L(" ") + (van ? cs.daAzonosito() : QString());
    if (van && !cs.daKulso_Azo().isEmpty())
        cim += L(" - Külső azo: ") + cs.daKulso_Azo();
    cim += aAthelyezes ? L(" - áthelyezés selejt raktárba") : L(" - ") + L("selejt reklamációs adatok módosítása");
    setWindowTitle(cim);
    m_hiba->SetText(QString());
    m_reklamacio->SetText(QString());
    QStringList sablonok;
    // Each non-blank line of the option is one template. "\r\n" stands first in the pattern so
    // that it counts as one line break.
    for (const QString& s : TervixBizonylatGenerator::Selejtezesi_Indokok().split(QRegularExpression(L("\r\n|\n|\r"))))
        if (!s.trimmed().isEmpty())
            sablonok << s;
    cb_sablon->SetItems(sablonok);
    lu_raktar->setVisible(aAthelyezes);
    l_raktar->setVisible(aAthelyezes);
    if (aAthelyezes) {
        QStringList kodok;
        for (int k : Selejt_Raktarak())
            kodok << QString::number(k);
        q_raktar->Close();
        // Codes 12 and 15 give "in (12,15)". With no codes NULL takes their place, because an
        // empty list is a syntax error in SQL, while "in (NULL)" matches no row. Stores with a
        // deletion date are left out.
        q_raktar->SetSQLText(L("select * from mrraktar where kod in (")
                             + (kodok.isEmpty() ? L("NULL") : kodok.join(L(",")))
                             + L(") and (x_del_date is NULL) order by nev "));
        q_raktar->Open();
    }
    if (van) {
        TTekercs_Reklamacios_Adatok a;
        TervixBizonylatGenerator::Tekercs_Reklamacios_Adatok_Olvasasa(&cs, a);
        m_hiba->SetText(a.Hiba_Leiras.trimmed());
        m_reklamacio->SetText(a.Reklamacio_Szovege.trimmed());
        // A stored date of 0 means none and leaves the editor empty instead of showing the
        // calendar's zero day.
        de_hiba->SetEditValue(a.Mikor_Tortent > 0 ? QVariant(DateTimeToQDateTime(a.Mikor_Tortent)) : QVariant());
        de_reklamacio->SetEditValue(a.Reklamacio_Idopontja > 0 ? QVariant(DateTimeToQDateTime(a.Reklamacio_Idopontja))
                                                               : QVariant());
    }
}

void Tfrm_Tekercs_Athelyezes_SelejtRaktarba::SablonValasztClick()
{
    const QString sablon = cb_sablon->Text();
    if (cb_sablon->ItemIndex() < 0 || sablon.trimmed().isEmpty())
        return;
    // The question comes up just when there is text to lose; a blank description is overwritten at
    // once.
    if (!m_hiba->Text().trimmed().isEmpty()
        && !frmTervixMsgDialog::TervixQuestion(L("Már van leírás. Felülírja a sablonból?")))
        return;
    m_hiba->SetText(sablon);
}

TTekercs_Reklamacios_Adatok Tfrm_Tekercs_Athelyezes_SelejtRaktarba::Adatok() const
{
    TTekercs_Reklamacios_Adatok a;
    // Set even when the fields are blank, so emptied fields are handed on as empty texts and zero
    // dates.
    a.Van_Adat = true;
    a.Hiba_Leiras = m_hiba->Text().trimmed();
    a.Mikor_Tortent = Datum(de_hiba);
    a.Reklamacio_Idopontja = Datum(de_reklamacio);
    a.Reklamacio_Szovege = m_reklamacio->Text().trimmed();
    return a;
}

bool Tfrm_Tekercs_Athelyezes_SelejtRaktarba::OkClick()
{
    const QString cim = windowTitle();
    TervixNaplo::Naploz(cim + L(" - kezdete. Csomag kód: ") + QString::number(FCsomag_Kod));
    TervixNaplo::Naploz(L("Áthelyezés: ") + kxsystools::BoolToYesNo(FAthelyezes));
    const TTekercs_Reklamacios_Adatok adatok = Adatok();
    // Stays 0 when only the data is edited; Mentes does not use the store in that case.
    int raktar = 0;
    if (FAthelyezes) {
        // An empty choice converts to 0, so the test below covers it too. A move also needs a
        // description, and Adatok has already trimmed it, so spaces alone do not count.
        raktar = lu_raktar->EditValue().toInt();
        if (raktar <= 0 || adatok.Hiba_Leiras.isEmpty())
            return false;
        TTervixCikkCsomagData cs;
        // The package is read again here, because its store may have changed while the window was
        // open.
        cs.Megnyitas_Koddal2(FCsomag_Kod, true);
        TervixNaplo::Naploz(L("Aktuális raktár kód: ") + QString::number(cs.daMRRaktar_Kod()));
        // A reel already in a scrap store may still be moved, for instance to another one, but the
        // user has to confirm it.
        if (Selejt_Raktarak().contains(cs.daMRRaktar_Kod())
            && !frmTervixMsgDialog::TervixQuestion(L("A tekercs már selejt raktárban van! Folytatja?"), 1))
            return false;
        QString uzenet;
        // The last check before saving. All questions and messages of the checks come before
        // Mentes opens its transaction, so it does not stay open while the user decides.
        if (!TervixBizonylatGenerator::Tekercs_Selejt_Raktarba_Mozgathato(FCsomag_Kod, uzenet)) {
            frmTervixMsgDialog::TervixErrorMessage(uzenet);
            return false;
        }
    }
    try {
        Tekercs_Athelyezes_SelejtRaktarba::Mentes(FCsomag_Kod, FAthelyezes, raktar, adatok);
    } catch (const Exception& e) {
        // The window stays open with the typed data, so saving can be tried again.
        TervixNaplo::NaplozHiba(L("Mentési/áthelyezési hiba: ") + e.Message());
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
        return false;
    }
    TervixNaplo::Naploz(L(" - kész."));
    // Makes Tekercs_Selejt_Raktarba return true; it is reached after Mentes has committed.
    SetModalResult(mrOk);
    TervixNaplo::Naploz(cim + L(" - vége."));
    return true;
}
