/*
 * Records a new partner: a row is appended with its defaults, edited in a modal form, checked,
 * posted and then followed up with messages and company data. While a name is typed, a short timer
 * asks the company service for offers, and picking one fills the row. The service is reached
 * through replaceable functions, so this code does not depend on how it is called. Changes the
 * program makes itself to the name combo are shielded by blocked signals and by
 * FNeFrissitseANevAlapjan, otherwise they would count as typing.
 */
#include "partners/newpar.h"

#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "partners/partner.h"
#include "partners/partnerellenorzes.h"
#include "partners/tvxconpartner.h"
#include "platform/core/inifile.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/editors.h"
#include "ui/guidatamodule.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;
using TervixNaplo::Naploz;

namespace Newpar {

// These may be left empty, and each is tested before it is called. Without the first one the list
// of offers is simply empty.
std::function<QList<TCegAjanlat>(const QString&)> NevListaLekeresProc;
std::function<bool(int, int, const QString&, TCegReszletek&)> CegLekeresProc;
std::function<bool(int, int, const QString&, TCegValasz&)> CegNyersLekeresProc;

namespace {

const QString Sikertelen = QStringLiteral("Az adatlekérés nem sikerült, ellenőrizze az adószámot!");
const QString Mukodo = QStringLiteral("Működő");

// The digits sent to the service; empty for none (also for "0").
QString KuldhetoSzamjegyek(const QString& Adoszam)
{
    const QString d = TervixUtils::CsakSzamjegyek(Adoszam, QString(), 0);
    return d == QLatin1String("0") ? QString() : d;
}

bool Lekeres(int Fiok, int Kod, const QString& Adoszam, TCegReszletek& a)
{
    const QString d = KuldhetoSzamjegyek(Adoszam);
    // The tests run from left to right, so the service is asked only when there are digits to send
    // and a function to send them. Every failure gives the same message, so callers need not show
    // their own.
    if (d.isEmpty() || !CegLekeresProc || !CegLekeresProc(Fiok, Kod, d, a)) {
        TervixShowMessage(Sikertelen);
        return false;
    }
    return true;
}

// The partner's partbisnode row in edit (appended when missing).
std::unique_ptr<TTervixQuery> CegadatSor(int PartnerKod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select * from partbisnode where partnerkod=:pkod"), true, QStringLiteral("partnerkod")));
    q->ParamByName(QStringLiteral("pkod"))->SetAsInteger(PartnerKod);
    q->Open();
    // A partner has at most one row here: a repeated request edits the existing one and does not
    // add a second.
    if (q->IsEmpty())
        q->Append();
    else
        q->Edit();
    q->FieldByName(QStringLiteral("partnerkod"))->SetAsInteger(PartnerKod);
    return q;
}

}  // namespace

QString AdoszamTagolas(const QString& Adoszam)
{
    // Only a whole domestic number is cut into its parts: a shorter or
    // longer text would come out with empty parts ("12345678--").
    const QString t = Adoszam.trimmed();
    static const QRegularExpression tizenegy(QStringLiteral("^[0-9]{11}$"));
    if (!tizenegy.match(t).hasMatch())
        return t;
    // "12345678241" becomes "12345678-2-41". A number that already has its hyphens does not match
    // above and comes back only trimmed.
    return t.mid(0, 8) + QLatin1Char('-') + t.mid(8, 1) + QLatin1Char('-') + t.mid(9, 2);
}

bool TAjanlatok::Lekeres(const QString& Nev, bool CsakMukodo)
{
    // False means that no request was made and the present offers stay. That is so for fewer than
    // three characters and for the name asked last, whatever its case; ElozoNev is kept up to date
    // by GepelTimer, not here.
    if (Nev.size() < 3 || Nev.compare(ElozoNev, Qt::CaseInsensitive) == 0)
        return false;
    Naploz(QStringLiteral("Eltérő név: ") + Nev);
    Mind = NevListaLekeresProc ? NevListaLekeresProc(Nev) : QList<TCegAjanlat>();
    Ajanlat.clear();
    // Mind keeps the whole answer for the count in Info, while Ajanlat gets the filtered part. The
    // loop works on a copy, so the short name filled in from the full one does not change Mind.
    for (TCegAjanlat a : Mind) {
        if (CsakMukodo && a.Statusz.compare(Mukodo, Qt::CaseInsensitive) != 0)
            continue;
        if (a.RovidNev.isEmpty())
            a.RovidNev = a.TeljesNev;
        Ajanlat << a;
    }
    return true;
}

void TAjanlatok::Urites()
{
    Mind.clear();
    Ajanlat.clear();
}

QString TAjanlatok::Info() const
{
    // With 100 hits of which 40 pass the filter the text ends in "Szűrt: 40 / Összes: 100
    // (maximum)"; the mark warns that the list may have been cut at 100.
    return QStringLiteral("Találatok száma - Szűrt: %1 / Összes: %2").arg(Ajanlat.size()).arg(Mind.size()) +
           (Mind.size() == 100 ? QStringLiteral(" (maximum)") : QString());
}

bool MeglevoPartnerAdoszammal(const QString& Adoszam, int OrszagTipus, QString& Nev)
{
    const QString a = Adoszam.trimmed();
    if (a.isEmpty())
        return false;
    const QString kulcs = Partner::AdoszamKulcs(a, OrszagTipus);
    // For country type 0 only digits are compared, on both sides, so "12345678-2-41" also finds a
    // stored "12345678241". Other types, or a number that gives no key, are compared as trimmed
    // text.
    const bool szamjegyek = OrszagTipus == 0 && !kulcs.isEmpty();
    const QString feltetel =
        QStringLiteral(" from partner where not coalesce(x_aktiv, false) and ") +
        (szamjegyek ? QStringLiteral("regexp_replace(adoszam, '[^0-9]', '', 'g') = $1")
                    : QStringLiteral("btrim(adoszam) = $1"));
    // null: no such partner; a partner without a name gives an empty text
    const QVariant v = GlobalPgConnection->QueryValue(QStringLiteral("select (select coalesce(company, '')") + feltetel +
                                                          QStringLiteral(" order by code limit 1)"),
                                                      {szamjegyek ? kulcs : a});
    if (v.isNull())
        return false;
    Nev = v.toString();
    return true;
}

bool OkEllenorzes(TDataSet* Partner, bool AjanlasBekapcsolva, const QString& KomboSzoveg)
{
    TField* adoszam = Partner->FieldByName(QStringLiteral("adoszam"));
    const QString a = adoszam->AsString().trimmed();
    // The trimmed number is written back to the row even if a later check fails, so the row must
    // be in insert or edit when this is called.
    adoszam->SetAsString(a);
    const int tipus = Partner->FieldByName(QStringLiteral("orszagtipus"))->AsInteger();
    if (!a.isEmpty()) {
        QString nev;
        if (MeglevoPartnerAdoszammal(a, tipus, nev)) {
            const int ny = TervixCommonTools::Nyomda.kod;
            // In these two installations a number already in use is a hard stop; elsewhere the
            // user may go on after the question.
            if (ny == TervixCommonTools::Nyomda114Kod() || ny == 331) {
                TervixErrorMessage(QStringLiteral("Létező adószám! ") + nev);
                return false;
            }
            if (!TervixQuestion(QStringLiteral("Ezzel az adószámmal már van partner! (") + nev +
                                QStringLiteral(")\rFolytatja a rögzítést?")))
                return false;
        }
    } else if (tipus == 0 || tipus == 1) {
        if (!TervixQuestion(QStringLiteral(
                "A partner adószáma nincs kitöltve! Ennek ellenére folytatja a megkezdett műveletet?")))
            return false;
    }
    TField* company = Partner->FieldByName(QStringLiteral("company"));
    // While offers are on, the name is typed in the combo, so its text wins over the field. An
    // empty combo never erases the name in the row.
    if (AjanlasBekapcsolva && !KomboSzoveg.trimmed().isEmpty() && KomboSzoveg.trimmed() != company->AsString())
        company->SetAsString(KomboSzoveg.trimmed());
    if (TervixCommonTools::Nyomda.kod == TervixCommonTools::Nyomda5012Kod() &&
        Partner->FieldByName(QStringLiteral("kulsokonyv_partner_kod"))->AsString().isEmpty()) {
        TervixErrorMessage(QStringLiteral("A külső könyvelési kód kitöltése kötelező!"));
        return false;
    }
    return true;
}

bool BisnodeCegadatokMentese(int PartnerKod, const QString& Adoszam, bool)
{
    TCegReszletek a;
    // False means that nothing was stored. A company with a bad status is stored all the same and
    // gives true, with a warning.
    if (!Lekeres(1, 37, Adoszam, a))
        return false;
    auto q = CegadatSor(PartnerKod);
    // The service's names are matched to columns in lower case, so "CegStatusz" goes to
    // cegstatusz; a value without a column is passed over.
    for (auto it = a.Mezok.cbegin(); it != a.Mezok.cend(); ++it)
        if (TField* f = q->FindField(it.key().toLower()))
            f->SetValue(it.value());
    q->Post();
    const QString statusz = a.Mezok.value(QStringLiteral("CegStatusz")).toString();
    // A missing status reads as an empty text and so gives the warning as well.
    if (statusz != Mukodo)
        TervixShowMessage(QStringLiteral("FIGYELEM! A céggel probléma lehet: ") + statusz);
    return true;
}

bool BisnodeExtraAdatokMentese(int PartnerKod, const QString& Adoszam, int& Letszam, double& Arbevetel)
{
    // Cleared before the request, so after a failure the caller holds zeros, and these can never
    // set off NagyUgyfelRiasztas.
    Letszam = 0;
    Arbevetel = 0;
    TCegReszletek a;
    if (!Lekeres(2, 51, Adoszam, a))
        return false;
    auto q = CegadatSor(PartnerKod);
    // Each value is worked out only when its column exists; otherwise the result stays 0.
    if (TField* f = q->FindField(QStringLiteral("letszam"))) {
        int ev = 0;
        // The latest year wins: from 2021 with 12 and 2022 with 15 people the result is 15.
        // Entries without a year above 0 are ignored, and of two for the same year the first
        // stays.
        for (const auto& l : a.Letszamok)
            if (l.Ev > 0 && l.Ev > ev) {
                ev = l.Ev;
                Letszam = l.Letszam;
            }
        f->SetAsInteger(Letszam);
    }
    if (TField* f = q->FindField(QStringLiteral("arbevetel"))) {
        QString kezdet;
        bool van = false;
        for (const auto& p : a.Penzugyek)
            if (p.SajatKod == 9807 && (!van || p.Kezdete.left(4) > kezdet)) {
                van = true;
                kezdet = p.Kezdete.left(4);
                Arbevetel = p.Osszeg;
            }
        f->SetAsFloat(Arbevetel);
    }
    if (TField* f = q->FindField(QStringLiteral("reszletek")))
        f->SetAsString(a.Specialitasok);
    q->Post();
    return true;
}

void NagyUgyfelRiasztas(const QString& Nev, int Letszam, double Arbevetel)
{
    const TervixCommonTools::TNyomda& ny = TervixCommonTools::Nyomda;
    // A limit of 0 or below switches that test off, and passing one limit is enough. The limit
    // itself does not count: with 50 set, 50 people are quiet and 51 raise the message.
    if (!((ny.BisnodeLetszam > 0 && Letszam > ny.BisnodeLetszam) || (ny.BisnodeArbev > 0 && Arbevetel > ny.BisnodeArbev)))
        return;
    const QString szoveg = QStringLiteral("Új partner: ") + Nev + QStringLiteral("\r\rLétszám: ") +
                           QString::number(Letszam) + QStringLiteral("\rÁrbevétel: ") +
                           TervixUtils::EzresTagoltEgesz(Arbevetel);
    KommunikacioSzolgaltatas::TUjUzenetParameterek p;
    p.Szoveg = szoveg;
    p.CsoportKod = ny.BisnodeCsoport;
    p.Csendes = true;
    KommunikacioSzolgaltatas::UjUzenetMegnyitas(p);
    if (!ny.BisnodeEmail.isEmpty())
        GlobalPgConnection->ExecSQL(
            QStringLiteral("insert into mailtosend (targy, uzenet, cimzett) values ('Új nagy ügyfél', $1, $2)"),
            {szoveg, ny.BisnodeEmail});
}

// Runs when the partner is already stored, so nothing here can undo the recording. Lekeres is the
// form's setting, which the caller had to read before destroying the form.
void MentesUtan(int Kod, const QString& Nev, const QString& Adoszam, bool Lekeres)
{
    TervixCommonTools::TAutoUzenetRekord r;
    r.Esemeny = 27;
    r.Partner = Kod;
    r.Relacio = QStringLiteral("=");
    r.Uzenetszoveg = QStringLiteral("Új partner: ") + Nev;
    r.TaskaCim = Nev;
    r.Cegkod = TervixCommonTools::AktCegKod;
    KommunikacioSzolgaltatas::AutoUzenetKuldes(r);
    const int ny = TervixCommonTools::Nyomda.kod;
    if (Lekeres) {
        QThread::msleep(10);
        Naploz(QStringLiteral("Cég részletes információk lekérése."));
        // The result is not needed: a failed request has shown its message, and the partner stays
        // without company data.
        BisnodeCegadatokMentese(Kod, Adoszam);
        if (ny == 331 || ny == 999) {
            QThread::msleep(10);
            Naploz(QStringLiteral("QULA extra információk lekérése."));
            int letszam = 0;
            double arbevetel = 0;
            // If this request fails, both numbers are 0 and the call below sends nothing.
            BisnodeExtraAdatokMentese(Kod, Adoszam, letszam, arbevetel);
            NagyUgyfelRiasztas(Nev, letszam, arbevetel);
        }
    }
    // The question comes only after the tax number has been found, and the data module is tested
    // first because it may not exist.
    if (ny != 995 && GuiAdatmodul && GuiAdatmodul->TvxConTagKereses(Adoszam.trimmed()) &&
        TervixQuestion(QStringLiteral("Az új partner TervixConnect felhasználó! Beállítja a kapcsolatot?")))
        TvxConPartner::TvxConPartnerMegnyitas(Kod, true);
}

bool UjPartnerRogzites(int& Kod, QString& Nev, const QString& Irsz, const QString& Varos, const QString& Utca,
                       const QString& Adoszam, const QString& Telefon, const QString& Fax, bool Bisnode)
{
    std::unique_ptr<TNewPartnerForm, TFormDeleter> f(CreateForm<TNewPartnerForm>(nullptr));
    // Has to be set before ShowModal, since DoShow copies it into the check box.
    f->def_aBisNode_Aktiv = Bisnode;
    TTervixQuery* p = f->Partner;
    // The query returns no rows, so the appended one is the only row in the form. The defaults
    // must follow Append, as they are written into that row.
    p->Open();
    p->Append();
    const TervixCommonTools::TNyomda& ny = TervixCommonTools::Nyomda;
    auto mezo = [p](const char* n) { return p->FieldByName(QString::fromLatin1(n)); };
    mezo("lfed")->SetAsBoolean(false);
    mezo("moltrane_support")->SetAsBoolean(ny.MindenkiQW);
    mezo("rogzitette")->SetAsString(TervixCommonTools::CurUserData.nev);
    mezo("eszamla")->SetAsBoolean(ny.Partner_Alapertelmezetten_E_Szamlazzon);
    mezo("cegkod")->SetAsInteger(ny.kod == TervixCommonTools::Nyomda114Kod() ? 1 : TervixCommonTools::AktCegKod);
    if (TervixCommonTools::IsNyomda1())
        mezo("engedely")->SetAsInteger(2);
    mezo("nyomdaszallit")->SetAsBoolean(ny.NyomdaSzallit);
    if (ny.kod == TervixCommonTools::Nyomda366Kod()) {
        mezo("emailkuldes")->SetAsBoolean(false);
        mezo("smskuldes")->SetAsBoolean(false);
    }
    // activated is sent only for a choice by the user, so this does not run OrszagTipusValtozas.
    f->c_ot->setCurrentIndex(0);
    if (!Nev.isEmpty())
        mezo("company")->SetAsString(Nev);
    // The postcode decides for the whole block: city, street and tax number are taken over only
    // together with it.
    if (!Irsz.isEmpty()) {
        mezo("zip")->SetAsString(Irsz);
        mezo("city")->SetAsString(Varos);
        mezo("street")->SetAsString(Utca);
        mezo("adoszam")->SetAsString(Adoszam);
    }
    if (!Telefon.isEmpty())
        mezo("tel")->SetAsString(Telefon);
    if (!Fax.isEmpty())
        mezo("fax")->SetAsString(Fax);
    f->c_ajanl->setChecked(Bisnode);
    // Setting the text counts as typing and starts the timer when offers are on; DoShow stops it
    // and sets everything up again.
    if (!Nev.isEmpty())
        f->dbe_nev->setEditText(Nev);
    const bool ok = f->ShowModal() == mrOk;
    // Read now because the form is gone by the time MentesUtan needs it.
    const bool lekeres = f->LekeresAktiv();
    // OK with a blank name is treated like a cancel, and the appended row is dropped.
    if (!ok || mezo("company")->AsString().trimmed().isEmpty()) {
        p->Cancel();
        return false;
    }
    Nev = mezo("company")->AsString();
    const QString adoszam = mezo("adoszam")->AsString();
    p->Post();
    // The query belongs to the form, so the key, like the name and tax number above, has to be
    // copied out before the reset below; mezo must not be used after it.
    Kod = mezo("code")->AsInteger();
    // The form is destroyed first, so the messages and questions of MentesUtan do not appear over
    // a finished dialog.
    f.reset();
    MentesUtan(Kod, Nev, adoszam, lekeres);
    return true;
}

bool RegiszterbolRogzites(const Partner::TUjPartnerRekord* r, int& Kod, QString& Nev)
{
    Nev = r ? r->Nev : QString();
    // Without a record the form opens empty and the other parameters take their defaults.
    if (!r)
        return UjPartnerRogzites(Kod, Nev);
    return UjPartnerRogzites(Kod, Nev, r->Irsz, r->Varos, r->UtcaHsz, r->Adoszam, r->Telefon, r->Fax, r->KellBisNode);
}

}  // namespace Newpar

TNewPartnerForm::TNewPartnerForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    // "where false" loads no partner, yet gives the columns needed to insert one; the key comes
    // from the sequence.
    Partner = CreateTervixQuery(this, QStringLiteral("select * from partner where false"), true,
                                QStringLiteral("code"), QStringLiteral("partner_code_seq"));
    Partner->setObjectName(QStringLiteral("Partner"));
    dsPartner = new TDataSource(this);
    dsPartner->setObjectName(QStringLiteral("dsPartner"));
    dsPartner->SetDataSet(Partner);
    t_gepel = new QTimer(this);
    t_gepel->setObjectName(QStringLiteral("t_gepel"));
    // Each keystroke restarts the 300 ms, so keys struck 100 ms apart lead to a single request,
    // 300 ms after the last one.
    t_gepel->setSingleShot(true);
    t_gepel->setInterval(300);
    Init();
}

TNewPartnerForm::~TNewPartnerForm() = default;

void TNewPartnerForm::Init()
{
    setupUi(this);
    BitBtn2->SetModalResult(mrCancel);

    c_ot->addItems(dmKonstansok::OrszagTipusNevek());
    lStatusz->clear();
    btnBisnode->setVisible(TervixCommonTools::IsNyomdaIn({999, 398}));
    const bool kulso = TervixCommonTools::Nyomda.kod == TervixCommonTools::Nyomda5012Kod();
    lKulsoKonyv->setVisible(kulso);
    edKulsoKonyv->setVisible(kulso);

    connect(t_gepel, &QTimer::timeout, this, [this] { GepelTimer(); });
    connect(c_ajanl, &QCheckBox::toggled, this, [this] { AjanlasValtozas(); });
    connect(c_csakmuk, &QCheckBox::toggled, this, [this] { AjanlasValtozas(); });
    connect(c_ot, &QComboBox::activated, this, [this](int i) { OrszagTipusValtozas(i); });
    connect(dbe_nev, &QComboBox::editTextChanged, this, [this](const QString& s) { NevGepeles(s); });
    connect(dbe_nev, &QComboBox::activated, this, [this](int i) { AjanlatValasztas(i); });
    edZip->OnExit = [this](QObject*) { ZipExit(); };
    // The field is reached only once the query is open, so the handler is attached after each
    // opening.
    Partner->AfterOpen.AddListener([this](TDataSet* ds) {
        ds->FieldByName(QStringLiteral("adoszam"))->OnChange = [this](TField*) { AdoszamSzin(); };
    });
    connect(btnBisnode, &QPushButton::clicked, this, [this] { BisnodeLekeresClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

bool TNewPartnerForm::LekeresAktiv() const
{
    // The group is enabled only for country type 0, so a partner of another type never causes a
    // request, even with the box ticked.
    return lc_belfoldi_bisnode->isEnabled() && c_ajanl->isChecked();
}

void TNewPartnerForm::DoShow()
{
    TTervixDevExForm::DoShow();
    Naploz(QStringLiteral("BN form nyitása."));
    t_gepel->stop();
    // setChecked reports a change only when the tick really changes, hence the direct call after
    // it. The timer started there fires later from the event loop, when the flag is false again,
    // so a name already filled in is still looked up.
    FNeFrissitseANevAlapjan = true;
    c_ajanl->setChecked(def_aBisNode_Aktiv);
    AjanlasValtozas();
    FNeFrissitseANevAlapjan = false;
    AdoszamSzin();
}

void TNewPartnerForm::DoClose(TCloseAction& Action)
{
    // Stopped so that no request starts for a closing form. The tick is remembered after a cancel
    // too, as long as there is a local ini file.
    t_gepel->stop();
    if (TIniFile* ini = TervixLocalAppStore::GlobalLocalAppStore()->LocalIni())
        ini->WriteBool(QStringLiteral("BisNode"), QStringLiteral("UjPartnerFelajanlas"), c_ajanl->isChecked());
    TTervixDevExForm::DoClose(Action);
}

void TNewPartnerForm::AjanlasValtozas()
{
    lStatusz->clear();
    Ajanlatok.Urites();
    // clear() would report an empty text, and NevGepeles would write that into the company field.
    // The typed text is therefore saved, the entries dropped and the text put back unseen.
    dbe_nev->blockSignals(true);
    const QString szoveg = dbe_nev->currentText();
    dbe_nev->clear();
    dbe_nev->setEditText(szoveg);
    dbe_nev->blockSignals(false);
    // One of the two name editors is shown at a time: the combo with offers, or the plain one
    // without.
    dbe_nev->setVisible(c_ajanl->isChecked());
    te_nev->setVisible(!c_ajanl->isChecked());
    t_gepel->stop();
    if (LekeresAktiv()) {
        Naploz(QStringLiteral("Időzítő nyitása."));
        t_gepel->start();
    } else {
        Naploz(QStringLiteral("Időzítő zárása."));
    }
    (c_ajanl->isChecked() ? static_cast<QWidget*>(dbe_nev) : te_nev)->setFocus();
}

void TNewPartnerForm::NevGepeles(const QString& Szoveg)
{
    Naploz(Szoveg);
    if (!c_ajanl->isChecked())
        return;
    // Starting a running timer begins its wait again, which puts the request off until typing
    // pauses.
    t_gepel->start();
    if (!FNeFrissitseANevAlapjan && Partner->Active())
        Partner->FieldByName(QStringLiteral("company"))->SetAsString(Szoveg);
}

void TNewPartnerForm::GepelTimer()
{
    const QString nev = dbe_nev->currentText().trimmed();
    lInfo->clear();
    t_gepel->stop();
    // Lekeres stands last because it makes the request; the cheaper tests before it must hold
    // first. When it returns false the entries in the combo stay as they are.
    if (!FNeFrissitseANevAlapjan && LekeresAktiv() && Ajanlatok.Lekeres(nev, c_csakmuk->isChecked())) {
        dbe_nev->blockSignals(true);
        dbe_nev->clear();
        for (const Newpar::TCegAjanlat& a : Ajanlatok.Ajanlat)
            dbe_nev->addItem(a.TeljesNevAdoszammal());
        // Clearing and filling the combo has changed its text, so the typed name is put back while
        // the signals are still blocked.
        dbe_nev->setEditText(nev);
        dbe_nev->blockSignals(false);
        if (isVisible() && !Ajanlatok.Ajanlat.isEmpty())
            dbe_nev->showPopup();
    }
    // Remembered whether or not a request was made, so the next tick with the same name does not
    // ask again.
    Ajanlatok.ElozoNev = nev;
    if (LekeresAktiv())
        lInfo->setText(Ajanlatok.Info());
}

void TNewPartnerForm::AjanlatValasztas(int Index)
{
    // Picking an entry puts its text into the combo, which NevGepeles has taken for typing. The
    // timer is stopped so that this text is not searched for, and the company field it wrote is
    // replaced below.
    t_gepel->stop();
    if (!c_ajanl->isChecked() || Index < 0 || Index >= Ajanlatok.Ajanlat.size())
        return;
    FNeFrissitseANevAlapjan = true;
    Naploz(QStringLiteral("Partner adatok felülírása."));
    // The combo was filled in the order of Ajanlat, so the index of the entry is also the index of
    // the offer. Anything that changes one must change the other.
    const Newpar::TCegAjanlat& a = Ajanlatok.Ajanlat.at(Index);
    const QString nev = a.RovidNev.trimmed().isEmpty() ? a.TeljesNev : a.RovidNev.trimmed();
    dbe_nev->blockSignals(true);
    dbe_nev->setEditText(nev);
    dbe_nev->blockSignals(false);
    auto mezo = [this](const char* n) { return Partner->FieldByName(QString::fromLatin1(n)); };
    mezo("company")->SetAsString(nev);
    mezo("zip")->SetAsString(a.Irsz);
    mezo("city")->SetAsString(a.Varos);
    mezo("street")->SetAsString(a.Utca);
    // The address is always replaced, but a number typed by the user is kept when the offer brings
    // none.
    if (!a.Adoszam.isEmpty())
        mezo("adoszam")->SetAsString(Newpar::AdoszamTagolas(a.Adoszam));
    lStatusz->setText(a.Statusz);
    FNeFrissitseANevAlapjan = false;
    edZip->setFocus();
}

void TNewPartnerForm::OrszagTipusValtozas(int Index)
{
    lc_belfoldi_bisnode->setEnabled(Index == 0);
    // The position in the list is stored as the country type itself, so the order of
    // OrszagTipusNevek must agree with the 0 and 1 tested in OkEllenorzes.
    Partner->FieldByName(QStringLiteral("orszagtipus"))->SetAsInteger(Index);
}

void TNewPartnerForm::ZipExit()
{
    Partner->FieldByName(QStringLiteral("city"))
        ->SetAsString(Partner::GetCityName(Partner->FieldByName(QStringLiteral("zip"))->AsString().trimmed()));
}

void TNewPartnerForm::AdoszamSzin()
{
    const bool ures = Partner->Active() && Partner->FieldByName(QStringLiteral("adoszam"))->AsString().isEmpty();
    // An empty number turns the editor red as a reminder, and a filled one gives it the default
    // colour. The handler on the field keeps this current while typing and when an offer is taken
    // over.
    edAdoszam->SetStyleColor(ures ? QColor(0xFF, 0x80, 0x80) : QColor());
}

void TNewPartnerForm::BisnodeLekeresClick()
{
    QString a = Partner->FieldByName(QStringLiteral("adoszam"))->AsString();
    // Spaces and hyphens are normal in a tax number and are removed first, so "12345678-2-41" is
    // looked up at once and only other characters lead to the question.
    a.remove(QLatin1Char(' '));
    a.remove(QLatin1Char('-'));
    const QString szamjegyek = TervixUtils::CsakSzamjegyek(a, QString(), 0);
    if (szamjegyek != a &&
        !TervixQuestion(QStringLiteral("Az adószámban szöveges elemek is vannak.\rA lekérdezés ezeket kihagyja és"
                                       " belföldi adószámra keres. Biztos, hogy ezt akarja?")))
        return;
    Newpar::TCegValasz v;
    if (!szamjegyek.isEmpty() && Newpar::CegNyersLekeresProc)
        Newpar::CegNyersLekeresProc(1, 37, szamjegyek, v);
    if (v.ResultFound >= 1)
        TervixShowMessage(QStringLiteral("Cég: ") + v.RovidNev + QStringLiteral("\r\nCím: \r\n") + v.Orszag +
                          QStringLiteral("\r\n") + v.Varos + QStringLiteral("\r\n") + v.Irsz + QStringLiteral("\r\n") +
                          v.Cim);
    else
        TervixShowMessage(QStringLiteral("Nem létező cég!"));
}

void TNewPartnerForm::BitBtn1Click()
{
    // The modal result is set only when the checks pass; otherwise the form stays open with the
    // row still being entered.
    if (Newpar::OkEllenorzes(Partner, c_ajanl->isChecked(), dbe_nev->currentText()))
        SetModalResult(mrOk);
}
