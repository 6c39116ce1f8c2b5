/*
 * Runs the scanning station and its settings dialog. A scan goes through btnOKClick:
 * PalettaAllomas::Beolvasas sets the pallet's state and returns lines and destination, a
 * finished-goods pallet may then be taken in, and the outcome is shown in text and colour. The
 * destination texts are held in Celok, read from the global options when the form is built and
 * again after the settings dialog. The chosen state has two homes: locals.ini, read at opening and
 * written at hiding, and an option that is applied only after the settings dialog.
 */
#include "dispatch/pallets/palettaallitoform.h"

#include "dispatch/notes/ujszallit.h"
#include "framework/dmskin.h"
#include "framework/szolgaltatasok.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/core/inifile.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/styles.h"

#include <QKeyEvent>
#include <QPalette>

#include "platform/core/utf8.h"
#include <memory>

namespace PalettaAllomas {
// Held in a variable, so the taking-in can be replaced; btnOKClick counts an empty function as a
// failed taking-in.
std::function<bool(int Paletta)> KeszaruBevetelProc = [](int Paletta) {
    return UjSzallit::UjKeszaruBeszalitasPalettabol(Paletta);
};
}

namespace {

const QString CSzakasz = QStringLiteral("Palettaallito");
const QString CKulcs = QStringLiteral("defaallapot");

// The pallet states in their order.
void Allapotok(QComboBox* C)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select kod, nev from tervixszotar where szuro = 'palettaallapot' and szotar_x_aktiv"
                                " order by sorrend, kod")));
    q->Open();
    // The name is what the user sees; the kod travels as item data, and every read or search of
    // the selection goes by that kod, not by the position in the list.
    for (; !q->Eof(); q->Next())
        C->addItem(q->Fields()[1]->AsString(), q->Fields()[0]->AsInteger());
}

// Pairs an option key with the TCelok member it fills, so that reading and writing can loop over
// one table.
struct TOpcio {
    const char* Kulcs;
    QString PalettaAllomas::TCelok::*Mezo;
};
// The order is binding: Mentes matches these entries with its edit fields by index.
const TOpcio COpciok[] = {{"PalettaCsomagolasNyomda24", &PalettaAllomas::TCelok::Nyomda24},
                          {"PalettaCsomagolasNyomda48", &PalettaAllomas::TCelok::Nyomda48},
                          {"PalettaCsomagolasNyomda", &PalettaAllomas::TCelok::Nyomda},
                          {"PalettaCsomagolaspartner24", &PalettaAllomas::TCelok::Partner24},
                          {"PalettaCsomagolaspartner48", &PalettaAllomas::TCelok::Partner48},
                          {"PalettaCsomagolasPartner", &PalettaAllomas::TCelok::Partner},
                          {"PalettaCsomagolasKeszaru", &PalettaAllomas::TCelok::Keszaru}};
const QString CAllapotOpcio = QStringLiteral("PalettaCsomagolasAllapot");

PalettaAllomas::TCelok OpcioCelok()
{
    PalettaAllomas::TCelok c;
    // The member's initial text is passed as the default, so an option that was never stored keeps
    // the text given in TCelok.
    for (const TOpcio& o : COpciok)
        c.*o.Mezo = GlobalOpcioTabla()->ReadText(QString::fromLatin1(o.Kulcs), c.*o.Mezo);
    return c;
}

}  // namespace

TPalettaAllitoForm::TPalettaAllitoForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    Allapotok(cbAllapot);
    const int utolso = TervixLocalAppStore::GlobalLocalAppStore()->LocalIni()->ReadInteger(
        CSzakasz, CKulcs, cbAllapot->currentData().toInt());
    // findData gives -1 when the remembered state is no longer among the active ones; the first
    // entry then stays selected.
    if (const int i = cbAllapot->findData(utolso); i >= 0)
        cbAllapot->setCurrentIndex(i);
    QFont f = mInfo->font();
    f.setPointSize(14);
    f.setBold(true);
    mInfo->setFont(f);
    f.setPointSize(24);
    eCel->setFont(f);
    // The destination and its settings are hidden in the default layout.
    eCel->setVisible(false);
    btnBeallitas->setVisible(false);
    Celok = OpcioCelok();
    // Enter in the field and the OK button share one path, so a scanner's closing Enter acts like
    // a click.
    connect(eVonalkod, &QLineEdit::returnPressed, this, [this] { btnOKClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnBeallitas, &QPushButton::clicked, this, [this] {
        std::unique_ptr<TPalettaCsomagBeallitasForm> b(CreateForm<TPalettaCsomagBeallitasForm>(nullptr));
        b->Betoltes();
        b->ShowModal();
        // Read again even after Cancel: the texts are then unchanged, but the station's state
        // still moves to the one stored in the options.
        BeallitasOlvasas();
    });
    connect(btnTaska, &QPushButton::clicked, this, [this] {
        if (!Taskaszam.isEmpty())
            TaskaSzolgaltatas::TaskaInfoMegnyitas(Taskaszam);
    });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { close(); });
    // The field's filter sees its events before the field does; the one on the form catches keys
    // that a focused child passes up unhandled.
    eVonalkod->installEventFilter(this);
    installEventFilter(this);
}

TPalettaAllitoForm::~TPalettaAllitoForm()
{
    BeforeDestruction();
}

int TPalettaAllitoForm::Allapot() const
{
    return cbAllapot->currentData().toInt();
}

void TPalettaAllitoForm::BeallitasOlvasas()
{
    Celok = OpcioCelok();
    // The current state is the default, so without a stored option the selection stays as it is.
    const int a = GlobalOpcioTabla()->ReadInt(CAllapotOpcio, Allapot());
    if (const int i = cbAllapot->findData(a); i >= 0)
        cbAllapot->setCurrentIndex(i);
}

void TPalettaAllitoForm::DoShow()
{
    TTervixDevExForm::DoShow();
    eVonalkod->setFocus();
    eVonalkod->selectAll();
}

void TPalettaAllitoForm::DoHide()
{
    // Written on hiding, so the state is kept whichever way the window is closed.
    TIniFile* ini = TervixLocalAppStore::GlobalLocalAppStore()->LocalIni();
    ini->WriteInteger(CSzakasz, CKulcs, Allapot());
    ini->UpdateFile();
    TTervixDevExForm::DoHide();
}

bool TPalettaAllitoForm::eventFilter(QObject* O, QEvent* E)
{
    if (E->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(E)->key() == Qt::Key_Escape) {
        // Esc anywhere: back to the barcode, its text selected.
        eVonalkod->setFocus();
        eVonalkod->selectAll();
        // The key is consumed here, so Esc does not go on to any other handling.
        return true;
    }
    if (O == eVonalkod && E->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(eVonalkod, &QLineEdit::selectAll, Qt::QueuedConnection);
    return TTervixDevExForm::eventFilter(O, E);
}

void TPalettaAllitoForm::Szin(const char* Stilus)
{
    QColor c;
    if (TStyle* s =
            dmSkin::GlobalSkinData() ? dmSkin::GlobalSkinData()->GetStyleByName(QString::fromLatin1(Stilus)) : nullptr)
        c = s->Color;
    // c stays invalid when there is no skin data or no such style; fixed colours then stand in,
    // light green for styleZold and light red for any other name.
    if (!c.isValid())
        c = qstrcmp(Stilus, "styleZold") == 0 ? QColor(187, 255, 187) : QColor(255, 202, 205);
    // The box keeps its colour while disabled.
    QPalette p = mInfo->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Base, c);
        p.setColor(g, QPalette::Text, Qt::black);
    }
    mInfo->setPalette(p);
    mInfo->setProperty("stilus", QString::fromLatin1(Stilus));
}

void TPalettaAllitoForm::btnOKClick()
{
    // The previous result is wiped first, so it cannot be taken for the answer to this scan.
    mInfo->clear();
    eCel->clear();
    Utolso = PalettaAllomas::Beolvasas(eVonalkod->text(), Allapot(), Celok);
    // Cleared on each scan and filled only for a pallet that was set. After a refused scan, or for
    // a pallet with no job bag (coalesce gives ''), btnTaska does nothing.
    Taskaszam.clear();
    if (Utolso.Eredmeny == PalettaAllomas::TEredmeny::Beallitva)
        Taskaszam = GlobalPgConnection
                        ->QueryValue(QStringLiteral("select coalesce((select s.taskaszam::text from palettak p join"
                                                    " szallit s on s.kod = p.diszpokod where p.kod = $1), '')"),
                                     {Utolso.Paletta})
                        .toString();
    bool jo = Utolso.Eredmeny == PalettaAllomas::TEredmeny::Beallitva;
    if (jo && Utolso.Keszaru) {
        // A karucsomag row whose csomagszam is the pallet number as text means the pallet has been
        // taken in. For pallet 1234 the search is for '1234'; if found, a repeated scan shows the
        // destination without calling KeszaruBevetelProc again.
        const bool van = GlobalPgConnection
                             ->QueryValue(QStringLiteral("select exists (select 1 from karucsomag where csomagszam ="
                                                         " $1::text)"),
                                          {Utolso.Paletta})
                             .toBool();
        // A failed taking-in is shown, not the finished-goods text.
        if (!van && !(PalettaAllomas::KeszaruBevetelProc && PalettaAllomas::KeszaruBevetelProc(Utolso.Paletta))) {
            // Beolvasas has set the pallet's state by this point; the failure changes what is
            // shown: a warning line after the pallet's data, no destination and the red box.
            Utolso.Sorok << L("A KÉSZÁRU BEVÉTELEZÉS NEM SIKERÜLT!");
            Utolso.Cel.clear();
            jo = false;
        }
    }
    mInfo->setPlainText(Utolso.Sorok.join(QLatin1Char('\n')));
    eCel->setText(Utolso.Cel);
    Szin(jo ? "styleZold" : "styleKozepKitty");
    eVonalkod->setFocus();
    eVonalkod->selectAll();
}

TPalettaCsomagBeallitasForm::TPalettaCsomagBeallitasForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    Allapotok(cbAllapot);
    btnMegsem->SetModalResult(mrCancel);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        // Saved before the modal result is set, so the values are in the options by the time
        // ShowModal returns and the station reads them.
        Mentes();
        SetModalResult(mrOk);
    });
}

TPalettaCsomagBeallitasForm::~TPalettaCsomagBeallitasForm()
{
    BeforeDestruction();
}

void TPalettaCsomagBeallitasForm::Betoltes()
{
    const PalettaAllomas::TCelok c = OpcioCelok();
    eNyomda24->setText(c.Nyomda24);
    eNyomda48->setText(c.Nyomda48);
    eNyomda->setText(c.Nyomda);
    ePartner24->setText(c.Partner24);
    ePartner48->setText(c.Partner48);
    ePartner->setText(c.Partner);
    eKeszaru->setText(c.Keszaru);
    // With no stored state, the default is the entry already selected, so the list does not move.
    const int a = GlobalOpcioTabla()->ReadInt(CAllapotOpcio, cbAllapot->currentData().toInt());
    if (const int i = cbAllapot->findData(a); i >= 0)
        cbAllapot->setCurrentIndex(i);
}

void TPalettaCsomagBeallitasForm::Mentes()
{
    // Same order as COpciok: index 3, for example, writes ePartner24 under the key bound to
    // TCelok::Partner24. A new destination needs an entry at the same index in both arrays and a
    // higher loop bound.
    const QLineEdit* mezok[] = {eNyomda24, eNyomda48, eNyomda, ePartner24, ePartner48, ePartner, eKeszaru};
    for (int i = 0; i < 7; ++i)
        GlobalOpcioTabla()->WriteText(QString::fromLatin1(COpciok[i].Kulcs), mezok[i]->text());
    GlobalOpcioTabla()->WriteInt(CAllapotOpcio, cbAllapot->currentData().toInt());
}

namespace PalettaAllomas {

void PalettaAllitoMegnyitas()
{
    std::unique_ptr<TPalettaAllitoForm> f(CreateForm<TPalettaAllitoForm>(nullptr));
    f->ShowModal();
}

}  // namespace PalettaAllomas
