/*
 * Places press workflow tickets in a hot folder, either through the Ex generator or through the
 * classic dialog, and records the attempt in the general database log. Heidi_Taska_Feladas is the
 * entry point: it checks the stored folder, lets ExUtvonal choose the path, then runs ExFeladas or
 * creates the dialog. The dialog's widgets hold the input of Tfrm_HeidiTaskaFeladas::Feladas, so
 * even an immediate submission without a window goes through the form. When a wait is asked for,
 * Feladas only starts a timer and returns. VarakozasLepes then polls the generator, and
 * VarakozasVege closes the wait and adds the result to the log entry whose code is kept in
 * FNaploKod.
 */
#include "production/press/heidi_feladas.h"

#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixtaskadata.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/gui/dialogs.h"
#include "production/press/heidi_edb_adatkinyeres.h"
#include "production/press/heidi_level1.h"
#include "production/press/heidi_level1_ex.h"
#include "production/press/heidi_shared.h"
#include "production/press/heidi_teszt_feladas.h"
#include "ui/guidatamodule.h"
#include "ui/kxdebugtools.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace {

using TervixRovid::CRLF;
// Puts the common prefix before an option name, so the constructor, the save button and
// Heidi_Taska_Feladas reach the same stored keys.
QString Opcio(const char* Nev) { return heidi_level1_ex::Opcio + QLatin1String(Nev); }
QString IgenNem(bool B) { return B ? QStringLiteral("igen") : QStringLiteral("nem"); }

// The result texts of a wait, used both for the message to the user and for the log entry.
// UzenetEltunt is not a result of its own: it is appended to the cancel or timeout text when the
// file was seen to vanish.
const QString UzenetSiker = QStringLiteral("A feladott állomány sikeresen feldolgozásra került!");
const QString UzenetHiba = QStringLiteral("A feladott állomány a \"hiba\" mappába került!");
const QString UzenetMegszakitas = QStringLiteral("Felhasználói megszakítás!");
const QString UzenetIdotullepes = QStringLiteral("Nem érkezett visszajelzés a várakozási időn belül!");
const QString UzenetEltunt = QStringLiteral("A fájl az alapmappából eltűnt!");

// An empty setting counts as no folder, and so does a path that names an ordinary file.
bool MappaLetezik(const QString& Mappa)
{
    return !Mappa.isEmpty() && QFileInfo(Mappa).isDir();
}

}  // namespace

namespace HeidiFeladas {

// Writes the entry, then reads its code back as the highest one for the same category, ticket
// number and user. The insert must therefore come first. If no code comes back, the result is 0,
// which EredmenyNaplozasa takes as "no entry to extend".
int FeladasNaplozasa(const QString& Kategoria, int TaskaSzam, const QString& Naplo)
{
    const QString azo = QString::number(TaskaSzam);
    Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(TervixCommonTools::AktUserKod, Kategoria, azo, Naplo);
    QVariant kod;
    TervixQuery::GetSQLValue(QStringLiteral("select max(kod) as kod from altalanos_db_naplo"
                                            " where kategoria = :k and azonosito = :a and user_kod = :u"),
                             {QStringLiteral("k"), QStringLiteral("a"), QStringLiteral("u")},
                             {Kategoria, azo, TervixCommonTools::AktUserKod}, QStringLiteral("kod"), kod);
    return kod.toInt();
}

// The result goes to the program log in every case, and to the database entry only with a positive
// code. A database error is logged and not passed on, so VarakozasVege can still tell the user how
// the wait ended.
void EredmenyNaplozasa(int NaploKod, const QString& Eredmeny)
{
    Naploz(QStringLiteral("Feladás eredménye: ") + Eredmeny);
    if (NaploKod <= 0)
        return;
    try {
        // The result is put in front of the stored text, so the entry opens with "Eredmény: ..."
        // followed by the generator's log.
        TervixQuery::ExecSQLParams(QStringLiteral("update altalanos_db_naplo set naplo = :e || naplo where kod = :k"),
                                   {QStringLiteral("e"), QStringLiteral("k")},
                                   {QStringLiteral("Eredmény: ") + Eredmeny + CRLF, NaploKod});
    } catch (const std::exception& e) {
        NaplozHiba(QStringLiteral("A feladás eredményének naplózása sikertelen: ") + ExceptionMessage(e));
    }
}

// Decides whether the ticket takes the Ex path; false means the classic one. There are two modes:
// everyone except the exceptions, or only the listed partners. An unknown ticket raises an
// exception once the Ex setting is on. Megjegyzes is filled only in the "everyone" mode and later
// becomes part of the log entry.
bool ExUtvonal(const QString& Taskaszam, QString& Megjegyzes)
{
    THeidelberg_Ex_Feladasi_Parameterek p;
    p.Betoltes();
    if (!p.Level_1_Ex)
        return false;
    Naploz(QStringLiteral("Mindenkinek: ") + IgenNem(p.Level_1_Ex_Legyen_Mindenkinek));
    Naploz(QStringLiteral("Igen. Vannak kiemelt cégkódok?"));
    if (!p.Csak_Ezen_Cegeknek.isEmpty())
        Naploz(QStringLiteral("Igen, ezek: ") + p.Csak_Ezen_Cegeknek.join(QStringLiteral(", ")));
    TTervixTaskaData* t = TervixCommonTools::GetTaskaDataTaskaszammal(Taskaszam, true);
    if (!t || !t->Letezik())
        throw Exception(QStringLiteral("Az adott táskaszám (\"%1\") nem létezik!").arg(Taskaszam));
    const int partner = t->daPartnerKod();
    Naploz(QStringLiteral("Táska azo: ") + QString::number(t->daSzam()) + QStringLiteral(" Partner kód: ") +
           QString::number(partner));
    if (p.Level_1_Ex_Legyen_Mindenkinek) {
        Naploz(QStringLiteral("Mindenkinek, kivéve megadott cégeknek."));
        TTervixPartnerData* pd = TervixCommonTools::GetPartnerData(partner, true);
        // With no partner data the country type is taken as 0 and the name stays empty; the
        // decision still goes on.
        const int orszagtipus = pd ? pd->FieldByName(QStringLiteral("orszagtipus"))->AsInteger() : 0;
        const QString nev = pd ? pd->daCegnev() : QString();
        Megjegyzes = QStringLiteral("Partner kód, országtípus, név: ") + QString::number(partner) + u' ' +
                     QString::number(orszagtipus) + u' ' + nev;
        Naploz(Megjegyzes);
        const bool kulfoldi = dmKonstansok::KulfoldiOrszagTipus(orszagtipus);
        Megjegyzes += CRLF + QStringLiteral("Külföldi tiltva: ") + IgenNem(kulfoldi);
        Naploz(QStringLiteral("Külföldiek tiltva: ") + IgenNem(kulfoldi));
        bool kell = true;
        // The foreign ban is decided first, and then the exception table is not asked. Otherwise a
        // partner found in that table is refused. Where the table does not exist, kell keeps its
        // true value, so the partner takes the Ex path.
        if (kulfoldi && p.Level_1_Ex_Kulfoldiek_Tiltasa) {
            Naploz(QStringLiteral("Ez külföldi, nem kell feladni!"));
            Megjegyzes += CRLF + QStringLiteral("Külföldi, nem új típusú.");
            kell = false;
        } else if (TervixQuery::TableExists(QStringLiteral("heidi_l1ext_kivetelek"))) {
            Naploz(QStringLiteral("Ellenőrzés kivétel táblában."));
            kell = !TervixQuery::SQLHasRows(QStringLiteral("select 1 from heidi_l1ext_kivetelek where partner_kod = :p"),
                                            {QStringLiteral("p")}, {partner});
        }
        Naploz(QStringLiteral("Új feladás kell: ") + IgenNem(kell));
        return kell;
    }
    Naploz(QStringLiteral("Senkinek, kivéve megadott cégeknek."));
    // The codes are compared as text, so partner 45 matches only an entry that is exactly "45";
    // "045" would not match.
    return p.Csak_Ezen_Cegeknek.contains(QString::number(partner));
}

namespace {

// Generates and saves the Ex ticket, then writes one log entry for success or for a failed save. A
// finished ticket, with state 99 or above, is left alone and gets no entry.
void ExFeladas(const QString& Taskaszam, const QString& Megjegyzes0, bool Azonnali)
{
    QString megjegyzes = Megjegyzes0 + CRLF + QStringLiteral("Új típusú!");
    // The pointer is used without a test because ExUtvonal, called just before for the same
    // number, has already raised an error for an unknown ticket. Keep that order if this gets
    // another caller.
    TTervixTaskaData* t = TervixCommonTools::GetTaskaDataTaskaszammal(Taskaszam, true);
    const int allapot = t->daAllapotKod();
    Naploz(QStringLiteral("Táska állapot: ") + QString::number(allapot));
    if (allapot >= 99) {
        Naploz(QStringLiteral("A táska már kész állapotú, nem feladandó!"));
        return;
    }
    Naploz(QStringLiteral("Új típusú feladás."));
    THeidi_Ex_Level1_Taska_Generator g;
    g.TaskaSzam = Taskaszam;
    g.Feladasi_Parameterek.Betoltes();
    // Set after Betoltes, so the file uploader mode (1000) holds whatever the load has put there.
    g.Feladasi_Parameterek.Kontakt_Feladasi_Mod = heidi_adatok::kmFajlFeltolto;
    g.Nyelvi_Valtozat = false;
    // Generating the XML and the file name stands outside the try block below. An error here goes
    // up to Heidi_Taska_Feladas, which reports it, and no database entry is written.
    g.XML_Generalas();
    g.Egyedi_FajlNev_Generalasa();
    // The entry tells what really happened: a ticket that could not be
    // placed is logged as such, and the user hears of it.
    QString hiba;
    // Only the error text is kept here, so that the entry can be written after the save in both
    // outcomes, with the generator's log at its end.
    try {
        g.XML_Mentese();
    } catch (const std::exception& e) {
        hiba = ExceptionMessage(e);
    }
    const int szam = t->daSzam();
    if (hiba.isEmpty()) {
        FeladasNaplozasa(KategoriaEx, szam, megjegyzes + CRLF + g.Naplo());
    } else {
        NaplozHiba(QStringLiteral("Heidelberg JDF feladási hiba: ") + hiba);
        FeladasNaplozasa(KategoriaEx, szam,
                         QStringLiteral("Sikertelen feladás: ") + hiba + CRLF + megjegyzes + CRLF + g.Naplo());
        if (!Azonnali)
            frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Heidelberg JDF feladási hiba. A hibaüzenet:") + CRLF + hiba);
    }
    Naploz(QStringLiteral("Feladás vége."));
}

}  // namespace

// True comes from the classic path alone: the dialog closed with mrOk, or an immediate submission
// that raised no error. The Ex path returns false once it has run, whatever its outcome. Azonnali
// means submission without showing the dialog.
bool Heidi_Taska_Feladas(const QString& Taskaszam, bool Azonnali)
{
    Naploz(QStringLiteral("Heidelberg táska feladás kezdete: ") + Taskaszam);
    const QString mappa = GlobalOpcioTabla()->ReadText(Opcio("FELADAS_MAPPA"), QString()).trimmed();
    bool van = false;
    if (!mappa.isEmpty()) {
        Naploz(QStringLiteral("Feladási mappa: ") + mappa);
        try {
            van = MappaLetezik(mappa);
        } catch (const std::exception& e) {
            NaplozHiba(QStringLiteral("A Heidelberg feladás mappa vizsgálat hiba:") + CRLF + ExceptionMessage(e));
        }
    }
    // An unset folder, one that does not exist and one whose check failed all end here, before
    // either path is chosen.
    if (!van) {
        Naploz(QStringLiteral("A feladás mappa nem létezik!"));
        if (!Azonnali)
            frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A Heidelberg feladás mappa nem létezik vagy nem elérhető!"));
        return false;
    }
    // Only the first profile family or the test switch gets as far as asking for the Ex path. If
    // ExUtvonal says no, control falls through to the classic form; an error on the Ex path does
    // not fall back to it.
    if (TNyomdaProfil::Aktualis().Csalad1() || TervixCommonTools::IsTesztKapcsolo(QStringLiteral("/heidi_level1_ext"))) {
        Naploz(QStringLiteral("Level 1 Ex bekapcsolva?"));
        // The callers are button handlers: an error ends here, reported.
        try {
            QString megjegyzes;
            if (ExUtvonal(Taskaszam, megjegyzes)) {
                ExFeladas(Taskaszam, megjegyzes, Azonnali);
                return false;
            }
        } catch (const std::exception& e) {
            NaplozHiba(QStringLiteral("Heidelberg JDF feladási hiba: ") + ExceptionMessage(e));
            if (!Azonnali)
                frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Heidelberg JDF feladási hiba. A hibaüzenet:") +
                                                       CRLF + ExceptionMessage(e));
            return false;
        }
    }
    Naploz(QStringLiteral("Régi típusú feladás."));
    // The form is needed in immediate mode too: its constructor loads the stored options into the
    // widgets, and Feladas reads them from there.
    std::unique_ptr<Tfrm_HeidiTaskaFeladas> f(CreateForm<Tfrm_HeidiTaskaFeladas>(nullptr));
    f->BeallitasokEngedelyezese(GuiDatamodule::JogEllenorzes(2));
    f->SetTaskaszam(Taskaszam);
    if (!Azonnali)
        return f->ShowModal() == mrOk;
    Naploz(QStringLiteral("Azonnali feladás."));
    TTervixTaskaData* t = TervixCommonTools::GetTaskaDataTaskaszammal(Taskaszam, true);
    // A ticket that cannot be found passes this test and is refused by Feladas, which raises the
    // error caught below.
    if (t && t->Letezik() && t->daAllapotKod() == 99) {
        Naploz(QStringLiteral("A táska már kész állapotú, nem feladandó!"));
        return false;
    }
    try {
        // Neither waiting nor started by a button: Feladas then shows no success message, sets no
        // modal result, and leaves the finished-state check to the lines above.
        f->Feladas(false, false);
        Naploz(QStringLiteral(" - feladva."));
        return true;
    } catch (const std::exception& e) {
        Naploz(QStringLiteral("Heidelberg JDF feladási hiba: ") + ExceptionMessage(e));
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Heidelberg JDF feladási hiba. A hibaüzenet:") + CRLF +
                                              ExceptionMessage(e));
        return false;
    }
}

}  // namespace HeidiFeladas

// Fills the combos before choosing their items, because an index can only be set on items that
// exist. The stored options become the starting values of the dialog and are not written back
// until the user saves them.
Tfrm_HeidiTaskaFeladas::Tfrm_HeidiTaskaFeladas(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    FVarakozas = new QTimer(this);
    connect(FVarakozas, &QTimer::timeout, this, [this] { VarakozasLepes(); });

    Naploz(QStringLiteral("Heidelberg feladás ablak inicializálás."));
    cbKontaktFeladas->addItems(heidi_adatok::FeladasiModSzovegek());
    cbSzerepkor1->addItems(heidi_shared::JDFKontaktTipusok());
    cbSzerepkor2->addItems(heidi_shared::JDFKontaktTipusok());
    cbProjectID->addItems({QStringLiteral("Üres"), QStringLiteral("A táska cikk, grafikai cikk, és szerszámok sorszámai/helyei")});
    cbLastEnd->addItems({QStringLiteral("Táska szállítási dátum"), QStringLiteral("Táska nyomási dátum")});
    // The roles and the submission without waiting can be used only on a developer machine;
    // elsewhere the roles chosen below stay fixed.
    const bool fejleszto = kxdebugtools::IsDeveloperMachine();
    btnCsakFeladas->setEnabled(fejleszto);
    cbSzerepkor1->setEnabled(fejleszto);
    cbSzerepkor2->setEnabled(fejleszto);
    cbSzerepkor1->setCurrentText(QStringLiteral("Customer"));
    cbSzerepkor2->setCurrentText(QStringLiteral("Supplier"));
    Naploz(QStringLiteral("Szerepkör 1: ") + cbSzerepkor1->currentText());
    Naploz(QStringLiteral("Szerepkör 2: ") + cbSzerepkor2->currentText());
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    edHotFolder->setText(o->ReadText(Opcio("FELADAS_MAPPA"), QString()));
    Naploz(QStringLiteral("Feladás mappa: ") + edHotFolder->text());
    memoKomment->setPlainText(o->ReadText(Opcio("KOMMENT_SABLON"), QString()));
    Naploz(QStringLiteral("Komment sablon: ") + CRLF + memoKomment->toPlainText());
    cbKontaktFeladas->setCurrentIndex(o->ReadInt(Opcio("KONTAKT_FELADAS_MOD"), 0));
    Naploz(QStringLiteral("Kontakt feladás mód index: ") + QString::number(cbKontaktFeladas->currentIndex()));
    int lastEnd = 0;
    // A value that cannot be read as a number falls back to 0, and so does one out of range: with
    // two items in the combo, a stored 2 selects item 0.
    try {
        lastEnd = o->ReadInt(Opcio("LASTEND"), 0);
    } catch (const std::exception&) {
        lastEnd = 0;
    }
    cbLastEnd->setCurrentIndex(lastEnd >= 0 && lastEnd < cbLastEnd->count() ? lastEnd : 0);
    Naploz(QStringLiteral("LastEnd index: ") + QString::number(cbLastEnd->currentIndex()));
    cbProjectID->setCurrentIndex(o->ReadInt(Opcio("PROJECTID"), 0));
    Naploz(QStringLiteral("ProjectID index: ") + QString::number(cbProjectID->currentIndex()));
    lblStatusz->clear();
    Naploz(QStringLiteral("Inicializálva."));

    auto* menu = new QMenu(btnMezok);
    auto mezo = [this](QMenu* M, const QString& Felirat, const QString& Cimke, const QString& Egyseg = QString()) {
        // The label and unit are captured by value because the action runs long after the
        // constructor's temporary strings are gone. The placeholder is the label in capitals, so
        // "Terjedelem" gives TERJEDELEM.
        M->addAction(Felirat, this, [this, Cimke, Egyseg] { MezoBeszurasa(Cimke, Cimke.toUpper(), Egyseg); });
    };
    // One menu item inserts two fields, on separate lines of the comment.
    menu->addAction(QStringLiteral("Méret (X, Y)"), this, [this] {
        MezoBeszurasa(QStringLiteral("Méret (X)"), QStringLiteral("X"), QStringLiteral("mm"));
        memoKomment->insertPlainText(QStringLiteral("\n"));
        MezoBeszurasa(QStringLiteral("Méret (Y)"), QStringLiteral("Y"), QStringLiteral("mm"));
    });
    mezo(menu, QStringLiteral("Terjedelem (oldal)"), QStringLiteral("Terjedelem"), QStringLiteral("oldal"));
    mezo(menu, QStringLiteral("Anyagleadás (dátum)"), QStringLiteral("Anyagleadás"));
    mezo(menu, QStringLiteral("Példány"), QStringLiteral("Példány"), QStringLiteral("Példány"));
    for (const char* c : {"Hozott anyag", "Kötészet", "Csomagolás", "Táska megjegyzés", "Partner táska megjegyzés",
                          "Gépindulás megjegyzés", "Lemez archiválás"})
        mezo(menu, QString::fromUtf8(c), QString::fromUtf8(c));
    mezo(menu, QStringLiteral("Gyekes név"), QStringLiteral("Gyekes neve"));
    QMenu* utasitasok = menu->addMenu(QStringLiteral("Utasítások"));
    // The short caption stands in the submenu, while the longer text is inserted as the label and
    // gives the placeholder.
    for (const auto& [felirat, cimke] :
         {std::pair{"Előkészítés", "Előkészítési utasítás"}, {"Nyomás", "Nyomási utasítás"},
          {"Kötészet", "Kötészeti utasítás"}, {"Alvállalkozó", "Alvállalkozó megjegyzés"},
          {"Szállítás", "Szállítás megjegyzés"}})
        mezo(utasitasok, QString::fromUtf8(felirat), QString::fromUtf8(cimke));
    menu->addAction(QStringLiteral("Tabulátor"), this,
                    [this] { MezoBeszurasa(QStringLiteral("TAB"), QStringLiteral("TAB"), QString()); });
    // Has no handler; choosing it just closes the menu.
    menu->addAction(QStringLiteral("Mégsem"));
    btnMezok->setMenu(menu);

    // The field changes only when a folder is accepted, and the choice is not stored until the
    // settings are saved.
    connect(btnMappa, &QToolButton::clicked, this, [this] {
        QString d = edHotFolder->text();
        if (SelectDirectory(QStringLiteral("Heidelberg hot-folder"), QString(), d, this))
            edHotFolder->setText(d);
    });
    connect(btnFeladasVarakozas, &QPushButton::clicked, this, [this] { FeladasVarakozasClick(); });
    connect(btnCsakFeladas, &QPushButton::clicked, this, [this] { CsakFeladasClick(); });
    connect(btnBeallitasokMentese, &QPushButton::clicked, this, [this] { BeallitasokMenteseClick(); });
    connect(btnSpecialisTeszt, &QPushButton::clicked, this, [this] { SpecialisTesztClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { MegsemClick(); });
}

Tfrm_HeidiTaskaFeladas::~Tfrm_HeidiTaskaFeladas() = default;

void Tfrm_HeidiTaskaFeladas::SetTaskaszam(const QString& Taskaszam) { edTaskaszam->setText(Taskaszam); }

// Limits who may edit the settings; the values still take part in the submission. Qt keeps a
// widget disabled explicitly even when its parent is enabled again, so Engedelyezes does not undo
// this for widgets inside the group.
void Tfrm_HeidiTaskaFeladas::BeallitasokEngedelyezese(bool Engedely)
{
    for (QWidget* w : std::initializer_list<QWidget*>{memoKomment, btnMezok, btnBeallitasokMentese, edHotFolder, btnMappa,
                                                      cbLastEnd})
        w->setEnabled(Engedely);
}

// Inserts one field at the cursor in the form "label: <NAME> unit". If CrossTrans leaves the words
// as they are, the X size gives "Méret (X): <X> mm". The unit is not translated, and without one
// the text ends at the ">".
void Tfrm_HeidiTaskaFeladas::MezoBeszurasa(const QString& Cimke, const QString& Nev, const QString& Egyseg)
{
    QString s = TervixCommonTools::CrossTrans(Cimke) + QStringLiteral(": <") + TervixCommonTools::CrossTrans(Nev) + u'>';
    if (!Egyseg.isEmpty())
        s += u' ' + Egyseg;
    memoKomment->insertPlainText(s);
}

void Tfrm_HeidiTaskaFeladas::Engedelyezes(bool Be)
{
    grpParameterek->setEnabled(Be);
    btnFeladasVarakozas->setEnabled(Be);
    // The developer condition is repeated here; without it, the end of any submission would switch
    // this button on for everyone.
    btnCsakFeladas->setEnabled(Be && kxdebugtools::IsDeveloperMachine());
}

// The running timer is itself the sign of a wait, so there is no separate flag to keep in step.
bool Tfrm_HeidiTaskaFeladas::Varakozik() const { return FVarakozas->isActive(); }

// Empty until the first submission has created a generator.
QString Tfrm_HeidiTaskaFeladas::Teljes_FajlNev() const { return FGenerator ? FGenerator->Teljes_FajlNev() : QString(); }

// Checks the input, generates and saves the ticket, logs it, then either starts the wait or
// finishes. Errors are raised to the caller. With Varakozas set, a normal return means only that
// the file was saved and the wait has begun.
void Tfrm_HeidiTaskaFeladas::Feladas(bool Varakozas, bool Gombbol)
{
    const QString mappa = edHotFolder->text().trimmed();
    Naploz(QStringLiteral("Feladás. Könyvtár: ") + mappa);
    lblStatusz->clear();
    if (!MappaLetezik(mappa))
        throw Exception(QStringLiteral("Hibás Heidelberg transzfer könyvtár (\"%1\")!").arg(mappa));
    const QString tsz = edTaskaszam->text();
    Naploz(QStringLiteral("Táskaszám: ") + tsz);
    // The empty number is sorted out before the database is asked. Once the record is known to
    // exist, the ticket data below is used without a further test.
    if (tsz.isEmpty() || !TervixQuery::RecordExists(QStringLiteral("taska"), QStringLiteral("taskaszam"), {tsz}))
        throw Exception(QStringLiteral("Érvénytelen táskaszám (\"%1\")!").arg(tsz));
    TTervixTaskaData* t = TervixCommonTools::GetTaskaDataTaskaszammal(tsz, true);
    const int szam = t->daSzam();
    Naploz(QStringLiteral("Szerepkör 1: ") + cbSzerepkor1->currentText() + u'(' +
           QString::number(cbSzerepkor1->currentIndex()) + u')');
    if (cbSzerepkor1->currentIndex() < 0)
        throw Exception(QStringLiteral("Érvénytelen szerepkör!"));
    // Applies to the buttons only; Heidi_Taska_Feladas makes the same check itself before an
    // immediate submission.
    if (Gombbol && t->daAllapotKod() == 99)
        throw Exception(QStringLiteral("A táska már \"kész\" állapotú!"));
    Naploz(QStringLiteral("Generátorok beállítása."));
    // The generator holds a plain pointer to the data source, so the old generator is replaced
    // first and never outlives the source it points to. Both are members because the timer still
    // asks the generator after this method has returned.
    FGenerator = std::make_unique<THeidi_Level_Taska_Generator>();
    FAdat = std::make_unique<THeidi_EDB_AdatGenerator>();
    Engedelyezes(false);
    {
        // If any step of the block raises an error, the guard enables the controls again. On
        // success it is dismissed, since the controls must stay disabled during a wait.
        TRestoreGuard vissza([&] { Engedelyezes(true); });
        FAdat->Alapertelmezett_Szerepkor = cbSzerepkor1->currentText();
        FAdat->Alapertelmezett_Szerepkor2 = cbSzerepkor2->currentText();
        FAdat->Kiegeszitett_Kontakt_Mezok = false;
        FAdat->ProjectID_Tartalma = cbProjectID->currentIndex();
        FAdat->Kontakt_Feladas_Mod = cbKontaktFeladas->currentIndex();
        FGenerator->TaskaSzam = tsz;
        FGenerator->DB_AdatGenerator = FAdat.get();
        FGenerator->Komment_Sablon = memoKomment->toPlainText().trimmed();
        FGenerator->LastEnd_Forrasa = cbLastEnd->currentIndex();
        lblStatusz->setText(QStringLiteral("XML generálás."));
        FGenerator->XML_Generalas();
        // Cleaning removes a trailing slash, so "/hot/jdf/" becomes "/hot/jdf" and the error
        // folder "/hot/jdf/error" without a double slash.
        const QString alap = QDir::cleanPath(mappa);
        FGenerator->Heidi_HotFolder_Alap = alap;
        FGenerator->Heidi_HotFolder_Error = alap + QStringLiteral("/error");
        FGenerator->Heidi_HotFolder_Kesz = alap + QStringLiteral("/ok");
        lblStatusz->setText(QStringLiteral("Egyedi fájlnév generálás."));
        FGenerator->Egyedi_FajlNev_Generalasa();
        lblStatusz->setText(QStringLiteral("XML mentése."));
        FGenerator->XML_Mentese();
        // Logged only after the save, so a classic ticket that could not be saved leaves no entry.
        // The code is kept for VarakozasVege, which adds the result to this same entry.
        FNaploKod = HeidiFeladas::FeladasNaplozasa(HeidiFeladas::KategoriaKlasszikus, szam, FGenerator->Naplo());
        vissza.Dismiss();
    }
    if (Varakozas) {
        // Cleared before the timer starts, or a cancel or a vanished file from an earlier wait
        // would carry over into this one.
        FAbort = false;
        FEltunt = false;
        lblStatusz->setText(QStringLiteral("Várakozás a visszajelzésre."));
        FVarakozasKezdete = QDateTime::currentMSecsSinceEpoch();
        FVarakozas->start(VizsgalatiIdokoz);
        // The controls are left disabled here on purpose; VarakozasVege enables them when the wait
        // ends.
        return;
    }
    Engedelyezes(true);
    if (Gombbol) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("A táska fájl sikeresen mentésre került!") + CRLF +
                                              FGenerator->Teljes_FajlNev());
        SetModalResult(mrOk);
    }
    Naploz(QStringLiteral("Generálás vége."));
}

// One step of the wait, run by the timer and also directly by MegsemClick and DoClose. The order
// of the tests sets the priority: cancel, then error (1), then success (2), then timeout. A cancel
// is recorded as a cancel even if the state just read was 2. It needs the generator made by
// Feladas, so call it only during a wait.
void Tfrm_HeidiTaskaFeladas::VarakozasLepes()
{
    auto* m = layout();
    const int allapot = FGenerator->XML_Allapot();
    if (m) {
        QMargins mm = m->contentsMargins();
        // The right margin switches between 16 and 0 at each step, so the window visibly moves
        // while it waits.
        mm.setRight(mm.right() == 16 ? 0 : 16);
        m->setContentsMargins(mm);
    }
    if (FAbort)
        return VarakozasVege(FEltunt ? UzenetMegszakitas + u' ' + UzenetEltunt : UzenetMegszakitas, false);
    if (allapot == 1)
        return VarakozasVege(UzenetHiba, false);
    if (allapot == 2)
        return VarakozasVege(UzenetSiker, true);
    // A vanished file does not end the wait: a later step may still report 1 or 2. The flag stays
    // set and only adds to the cancel or timeout text.
    if (allapot == -1) {
        FEltunt = true;
        lblStatusz->setText(UzenetEltunt);
    }
    // Tested last, so an answer that arrives by the final step still counts. As time is measured
    // only at the steps, the wait can run somewhat past the limit.
    if (QDateTime::currentMSecsSinceEpoch() - FVarakozasKezdete >= VarakozasiIdo)
        VarakozasVege(FEltunt ? UzenetIdotullepes + u' ' + UzenetEltunt : UzenetIdotullepes, false);
}

// The common end of every wait. Success closes the dialog with mrOk; after any other result it
// stays open unless the caller closes it, so the user can submit again.
void Tfrm_HeidiTaskaFeladas::VarakozasVege(const QString& Eredmeny, bool Siker)
{
    // Stopped before the messages below, so no further step can run and end the same wait twice
    // while one of them is open.
    FVarakozas->stop();
    lblStatusz->clear();
    Engedelyezes(true);
    HeidiFeladas::EredmenyNaplozasa(FNaploKod, Eredmeny);
    if (Siker) {
        frmTervixMsgDialog::TervixShowMessage(Eredmeny);
        SetModalResult(mrOk);
        return;
    }
    Naploz(QStringLiteral("Generálás vége."));
    frmTervixMsgDialog::TervixErrorMessage(Eredmeny);
}

void Tfrm_HeidiTaskaFeladas::FeladasVarakozasClick()
{
    // EAbort ends the action silently, while other errors are shown. In both cases the dialog
    // stays open.
    try {
        Feladas(true, true);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(ExceptionMessage(e));
    }
}

void Tfrm_HeidiTaskaFeladas::CsakFeladasClick()
{
    try {
        Feladas(false, true);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(ExceptionMessage(e));
    }
}

// A folder that does not exist blocks the whole save, so none of the five options is written. The
// roles are not stored, because the constructor sets them anew each time.
void Tfrm_HeidiTaskaFeladas::BeallitasokMenteseClick()
{
    const QString mappa = edHotFolder->text();
    if (!MappaLetezik(mappa)) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Nem létező mappa!"));
        return;
    }
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    o->WriteText(Opcio("FELADAS_MAPPA"), mappa);
    o->WriteText(Opcio("KOMMENT_SABLON"), memoKomment->toPlainText());
    o->WriteInt(Opcio("LASTEND"), cbLastEnd->currentIndex());
    o->WriteInt(Opcio("KONTAKT_FELADAS_MOD"), cbKontaktFeladas->currentIndex());
    o->WriteInt(Opcio("PROJECTID"), cbProjectID->currentIndex());
}

void Tfrm_HeidiTaskaFeladas::SpecialisTesztClick()
{
    // Hands over the ticket number and contact mode as they stand in the dialog, saved or not.
    HeidiTesztFeladas::Heidi_Teszt_Feladas_Megnyitas(edTaskaszam->text(), cbKontaktFeladas->currentIndex());
}

void Tfrm_HeidiTaskaFeladas::MegsemClick()
{
    // Must be set before the step below, which then ends the wait as a cancel. Without a wait the
    // step is skipped, since there may be no generator yet.
    FAbort = true;
    if (Varakozik())
        VarakozasLepes();
    SetModalResult(mrCancel);
}

void Tfrm_HeidiTaskaFeladas::DoClose(TCloseAction& action)
{
    // Closing the window ends a wait as a cancel; the ticket stays.
    if (Varakozik()) {
        // After MegsemClick the timer has already stopped, so this branch is not entered and the
        // cancel is not logged a second time.
        FAbort = true;
        VarakozasLepes();
    }
    TTervixDevExForm::DoClose(action);
}
