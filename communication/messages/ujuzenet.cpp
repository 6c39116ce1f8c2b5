/*
 * Builds a new internal message in a form and stores it with a notification row for each
 * recipient. The openers create the form, set up its message data, push that into the controls,
 * add recipients, and then either show the form or run the OK step directly. Recipients live in
 * the Cimzett list; the grid only mirrors it, row i for element i, and is redrawn after an append
 * or a removal. Adding a person may first look at leave and bring in substitutes. The OK step
 * reads the controls back, merges repeated recipients and inserts everything together.
 */
#include "communication/messages/ujuzenet.h"
#include "hooks/kommunikaciohooks.h"

#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "ui/guidatamodule.h"
#include "ui/tervixtaskabtn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>

#include <memory>

using TervixFormDevExUnit::TervixQuestion;
using TervixFormDevExUnit::TervixShowMessage;
using TervixNaplo::Naploz;

namespace {

// The position in this list is the index used with cbTipus, so its order must match the entries of
// the combo box. Other code here tests the index by number: 0 is AJ and 1 is TSK.
const QStringList KTipusok = {QStringLiteral("AJ"), QStringLiteral("TSK"), QStringLiteral("PRJ"),
                              QStringLiteral("HIR")};

// Reads the users not marked torol, sorted by name. For a user with no leave covering today max
// yields null, which coalesce turns into 0; with overlapping periods the longest remaining one
// counts. Leave ending two days from now gives 3 and leave ending today gives 1, so a value above
// 0 means away today.
QList<TAktivUser> AktivUserekBetoltese()
{
    // szabinap: the days left of the leave period that holds today.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select u.kod, u.nev, u.nev as alapnev, coalesce((select max(s.datumig - current_date + 1)"
                                " from szabadsag s where s.userkod = u.kod and s.x_aktiv and current_date between"
                                " s.datumtol and s.datumig), 0) as szabinap from felhasznalo u where not u.torol"
                                " order by u.nev, u.kod")));
    q->Open();
    QList<TAktivUser> l;
    for (; !q->Eof(); q->Next())
        l.append({q->FBN(QStringLiteral("kod"))->AsInteger(), q->FBN(QStringLiteral("nev"))->AsString(),
                  q->FBN(QStringLiteral("alapnev"))->AsString(), q->FBN(QStringLiteral("szabinap"))->AsInteger()});
    return l;
}

// Turns a code of 0 or below into SQL NULL, so that "nobody" is not stored as if it were a user
// code: 7 stays 7, while -1 becomes NULL.
QVariant KodVagyNull(int Kod)
{
    return Kod > 0 ? QVariant(Kod) : QVariant();
}

// The writer of the message's notification rows.
void ErtesitesIras(int Uzenet, int User, int Prioritas, bool Alarm, const QVariant& AlarmIdo, bool Olvasva)
{
    // Called between the message insert and the commit in OKClick, so a notification cannot remain
    // without its message.
    TervixQuery::ExecSQLParams(
        QStringLiteral("insert into ertesites (uzenet, userkod, prioritas, alarm, alarmido, olvasva, torolve)"
                       " values (:u, :k, :p, :a, :ai, :o, false)"),
        {QStringLiteral("u"), QStringLiteral("k"), QStringLiteral("p"), QStringLiteral("a"), QStringLiteral("ai"),
         QStringLiteral("o")},
        {Uzenet, User, Prioritas, Alarm, AlarmIdo, Olvasva});
}

}  // namespace

// Loads the users, fills the three pick lists and wires the controls. The controls exist only
// after setupUi, and the signals are connected last, so filling the lists does not set off the
// handlers below.
TUjUzenetForm::TUjUzenetForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    AktivUser = AktivUserekBetoltese();
    setupUi(this);
    // The text is read when the button asks for it, so the button follows what is typed in the
    // field.
    TaskaBtn->onGetTaskaszam = [this] { return TervixCommonTools::TaskaszambolSzam(edTaskaszam->text()); };
    // Entry 0 means no responsible person and carries -1. Code that cannot find a user in this box
    // falls back to index 0.
    cbFelelos->addItem(QString(), -1);
    for (const TAktivUser& u : AktivUser)
        cbFelelos->addItem(u.nev, u.kod);
    gridCimzett->installEventFilter(this);
    edKereses->installEventFilter(this);
    for (const TAktivUser& u : AktivUser) {
        // The parent argument puts the item into the list, which then owns it. The code is kept
        // under UserRole because the visible text is only the name.
        auto* i = new QListWidgetItem(u.nev, gridUserek);
        i->setData(Qt::UserRole, u.kod);
    }
    gridUserek->installEventFilter(this);
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from csoport order by nev")));
        q->Open();
        for (; !q->Eof(); q->Next()) {
            auto* i = new QListWidgetItem(q->FBN(QStringLiteral("nev"))->AsString(), gridCsoportok);
            i->setData(Qt::UserRole, q->FBN(QStringLiteral("kod"))->AsInteger());
        }
    }
    btnMegsem->SetModalResult(mrCancel);

    btnMindenki->setVisible(GuiDatamodule::JogEllenorzes(10));

    // Adds the selected user without the warning mark but with the leave check. currentItem is
    // null when no row is current.
    auto felveszUser = [this] {
        if (QListWidgetItem* i = gridUserek->currentItem())
            CimzettFelvetel(i->data(Qt::UserRole).toInt(), false, true);
    };
    // Priority 0 makes CimzettAppend use the priority of the message.
    auto felveszCsoport = [this] {
        if (QListWidgetItem* i = gridCsoportok->currentItem())
            AddCsoportCimzett(i->data(Qt::UserRole).toInt(), false, false, 0);
    };
    connect(cbHataridos, &QCheckBox::toggled, deHatarido, &QWidget::setVisible);
    connect(cbTipus, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int i) { TaskaBtn->setVisible(i == 1); });
    // Keeps Uzenet.felelos in step with the box and tints the box while somebody is chosen. The
    // base colour is taken from the form's palette, not from the box, so clearing the choice
    // removes the tint.
    connect(cbFelelos, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        Uzenet.felelos = cbFelelos->currentData().toInt();
        QPalette p = cbFelelos->palette();
        p.setColor(QPalette::Base, Uzenet.felelos > 0 ? palette().color(QPalette::Highlight).lighter(170)
                                                      : palette().color(QPalette::Base));
        cbFelelos->setPalette(p);
    });
    connect(btnFelelosTorles, &QPushButton::clicked, this, [this] { cbFelelos->setCurrentIndex(0); });
    // Takes edits in the grid back into Cimzett: column 1 is the warning tick, column 2 the
    // priority. The stored priority is held within 1 to 5, so typing 9 stores 5, and text that is
    // not a number converts to 0 and stores 1.
    connect(gridCimzett, &QTableWidget::cellChanged, this, [this](int Sor, int Oszlop) {
        if (Sor < 0 || Sor >= Cimzett.size())
            return;
        if (Oszlop == 1)
            Cimzett[Sor].surgos = gridCimzett->item(Sor, 1)->checkState() == Qt::Checked;
        else if (Oszlop == 2)
            Cimzett[Sor].prioritas = qBound(1, gridCimzett->item(Sor, 2)->text().toInt(), 5);
    });
    // A double click makes the recipient the responsible person. findData returns -1 for a user
    // who is not in the box, and qMax turns that into the blank entry.
    connect(gridCimzett, &QTableWidget::cellDoubleClicked, this, [this](int Sor, int) {
        if (Sor >= 0 && Sor < Cimzett.size())
            cbFelelos->setCurrentIndex(qMax(0, cbFelelos->findData(Cimzett[Sor].User)));
    });
    // The current row is -1 when nothing is selected, hence the lower bound. The element is
    // removed from the list first and the grid redrawn from it, which keeps row number and list
    // index equal.
    connect(btnTorles, &QPushButton::clicked, this, [this] {
        const int sor = gridCimzett->currentRow();
        if (sor >= 0 && sor < Cimzett.size()) {
            Cimzett.removeAt(sor);
            CimzettRacsFrissites();
        }
    });
    connect(edKereses, &QLineEdit::textChanged, this, &TUjUzenetForm::KeresesValtozas);
    connect(gridUserek, &QListWidget::itemDoubleClicked, this, felveszUser);
    connect(btnFelveszUser, &QPushButton::clicked, this, felveszUser);
    connect(gridCsoportok, &QListWidget::itemDoubleClicked, this, felveszCsoport);
    connect(btnFelveszCsoport, &QPushButton::clicked, this, felveszCsoport);
    connect(btnMagamnak, &QPushButton::clicked, this, &TUjUzenetForm::MagamnakClick);
    connect(btnMindenki, &QPushButton::clicked, this, &TUjUzenetForm::MindenkiClick);
    connect(btnKapcsolattarto, &QPushButton::clicked, this, [this] { KapcsoltSzemelyFelvetel(0); });
    connect(btnBelsos, &QPushButton::clicked, this, [this] { KapcsoltSzemelyFelvetel(1); });
    connect(btnGyekes, &QPushButton::clicked, this, [this] { KapcsoltSzemelyFelvetel(2); });
    connect(btnOK, &QPushButton::clicked, this, &TUjUzenetForm::OKClick);
}

TUjUzenetForm::~TUjUzenetForm() = default;

// Handles keys for the three controls on which the constructor installed this filter. Returning
// true consumes the key, so neither the control nor its parents act on it as well; whatever is not
// handled goes on to the base class.
bool TUjUzenetForm::eventFilter(QObject* Watched, QEvent* Event)
{
    // The filter sees the event before the line edit handles it, so the selection is put off until
    // control is back in the event loop.
    if (Watched == edKereses && Event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, edKereses, &QLineEdit::selectAll);
    // The cast below is valid for key events only, so all other events have to leave here.
    if (Event->type() != QEvent::KeyPress)
        return TTervixDevExForm::eventFilter(Watched, Event);
    const int key = static_cast<QKeyEvent*>(Event)->key();
    if (Watched == gridCimzett && key == Qt::Key_Delete) {
        // Going through the button means that the key does nothing while the button is disabled,
        // as click() has no effect then.
        btnTorles->click();
        return true;
    }
    if (Watched == gridUserek && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        btnFelveszUser->click();
        return true;
    }
    if (Watched == edKereses) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The user is added before the text is cleared, since clearing runs KeresesValtozas
            // with an empty text and brings the whole list back.
            btnFelveszUser->click();
            edKereses->clear();
            return true;
        }
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // The arrow keys move through the user list while the focus stays in the search box.
            // With 10 users the row stays within 0 to 9; a step past either end changes nothing
            // but is still consumed.
            const int sor = gridUserek->currentRow() + (key == Qt::Key_Up ? -1 : 1);
            if (sor >= 0 && sor < gridUserek->count())
                gridUserek->setCurrentRow(sor);
            return true;
        }
    }
    return TTervixDevExForm::eventFilter(Watched, Event);
}

// Replaces the whole message with defaults, so an opener must call it before setting fields of its
// own. The deadline starts as the present time even when none is wanted, which gives the date
// editor a valid value.
void TUjUzenetForm::UzenetAppend()
{
    const QDateTime most = DateTimeToQDateTime(Now());
    Uzenet = TUjUzenetAdat();
    Uzenet.letrehozva = most;
    Uzenet.hatarido = most;
    Uzenet.user = TervixCommonTools::AktUserKod;
}

// Returns a pointer into AktivUser, or null for a code that was not loaded, such as a user marked
// torol. The pointer holds only while that list is unchanged.
const TAktivUser* TUjUzenetForm::AktivUserKeres(int Kod) const
{
    for (const TAktivUser& u : AktivUser)
        if (u.kod == Kod)
            return &u;
    return nullptr;
}

bool TUjUzenetForm::VanCimzett(int User) const
{
    for (const TUjUzenetCimzett& c : Cimzett)
        if (c.User == User)
            return true;
    return false;
}

// Does not look for duplicates: callers that care ask VanCimzett first, and OKClick merges the
// rest. A priority of 0 or below is replaced by that of the message: with message priority 3,
// passing 0 stores 3 and passing 1 stores 1.
void TUjUzenetForm::CimzettAppend(int User, const QString& Nev, bool Surgos, int Prioritas)
{
    TUjUzenetCimzett c;
    c.User = User;
    c.surgos = Surgos;
    c.prioritas = Prioritas > 0 ? Prioritas : Uzenet.prioritas;
    c.usernev = Nev;
    // The name is taken from the caller, then from the data module, then from the loaded users;
    // the first one that is not empty wins.
    if (c.usernev.isEmpty() && GuiAdatmodul)
        GuiAdatmodul->KodhozNev(User, c.usernev);
    if (c.usernev.isEmpty())
        if (const TAktivUser* u = AktivUserKeres(User))
            c.usernev = u->nev;
    Cimzett.append(c);
    CimzettRacsFrissites();
    // This look-up comes after the append and only informs: the user stays on the list.
    QVariant torol;
    TervixQuery::LookupFieldValue(QStringLiteral("felhasznalo"), QStringLiteral("kod"), User, QStringLiteral("torol"),
                                  torol);
    if (torol.toBool())
        TervixShowMessage(QStringLiteral("Inaktív címzett!"));
}

// Adds one active user once; a code that is unknown or already listed is dropped without a
// message. The leave check runs before the append, so substitutes accepted there stand above the
// user in the grid. It is left out when the caller says so or while FCsendes is set.
void TUjUzenetForm::CimzettFelvetel(int UserKod, bool Figyelmeztetes, bool SzabiEllenorzes)
{
    const TAktivUser* u = AktivUserKeres(UserKod);
    if (VanCimzett(UserKod) || !u)
        return;
    const QString nev = u->nev;
    if (SzabiEllenorzes && !FCsendes)
        CheckuserSzabi(UserKod);
    CimzettAppend(UserKod, nev, Figyelmeztetes, 0);
}

// Adds the active members of a group in name order. VanCimzett is asked again for each row,
// because the leave check of an earlier member may already have added this one as a substitute.
// Csendes decides whether substitutes are added without a question or offered in a dialog.
void TUjUzenetForm::AddCsoportCimzett(int CsoportKod, bool Csendes, bool Figyelmeztetes, int Prioritas)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select csopuser.userkod, u.nev as nev from csopuser  inner join felhasznalo u on"
                                " u.kod =csopuser.userkod and not u.torol where csoport=:csoport order by nev")));
    q->ParamByName(QStringLiteral("csoport"))->SetAsInteger(CsoportKod);
    q->Open();
    for (; !q->Eof(); q->Next()) {
        const int user = q->FBN(QStringLiteral("userkod"))->AsInteger();
        if (VanCimzett(user))
            continue;
        if (Csendes)
            CheckuserSzabi_Csendes(user, Figyelmeztetes, Prioritas);
        else
            CheckuserSzabi(user);
        CimzettAppend(user, q->FBN(QStringLiteral("nev"))->AsString(), Figyelmeztetes, Prioritas);
    }
}

// Warns about a user who is on leave or has substitutes, and offers to add the substitutes. Having
// substitutes is enough for the question, even when szabinap is 0. The user himself is not added
// here; the caller does that afterwards.
void TUjUzenetForm::CheckuserSzabi(int UserKod)
{
    const TAktivUser* u = AktivUserKeres(UserKod);
    if (!u)
        return;
    // Works on a copy, so the texts below do not depend on the pointer into AktivUser.
    const TAktivUser user = *u;
    QString figyelmeztetes;
    if (user.szabinap > 0)
        figyelmeztetes = QStringLiteral("A felhasználó szabadságon van, az üzenetét csak később tudja olvasni!");
    TTervixQuery* h = TervixCommonTools::GetHelyettesQuery(UserKod);
    QList<int> helyettesek;
    QString nevek;
    for (h->First(); !h->Eof(); h->Next()) {
        helyettesek << h->FBN(QStringLiteral("kod"))->AsInteger();
        nevek += h->FBN(QStringLiteral("nev"))->AsString() + u'\r';
    }
    // For a user on leave the two line breaks separate this part from the first sentence. For one
    // who is not, the text so far is empty and trimmed() removes them, so the message starts with
    // "Helyettes:".
    if (!helyettesek.isEmpty())
        figyelmeztetes = (figyelmeztetes + QStringLiteral("\r\rHelyettes:")).trimmed() + u' ' + nevek +
                         QStringLiteral("\rAz üzenetet nem továbbítjuk automatikusan. Ha fontos, akkor nekik is"
                                        " küldje el!");
    else if (user.szabinap > 0)
        figyelmeztetes += QStringLiteral(" Helyettes nincs beállítva.");
    if (figyelmeztetes.isEmpty())
        return;
    // The substitutes are added with the leave check off. With it on, two users standing in for
    // each other could lead to endless questions, since nobody is on the list until his own check
    // has ended.
    if (!helyettesek.isEmpty()) {
        if (TervixQuestion((user.alapnev + QStringLiteral(": ") + figyelmeztetes).trimmed() +
                               QStringLiteral("\rFelveszi címzettnek a helyettes(ek)et is?"),
                           -1, nullptr, false, 48))
            for (int k : helyettesek)
                CimzettFelvetel(k, false, false);
    } else {
        TervixShowMessage((user.alapnev + QStringLiteral(": ") + figyelmeztetes).trimmed());
    }
}

// The silent counterpart of CheckuserSzabi: it asks nothing and acts only when the user is on
// leave today. Substitutes get the warning mark and priority meant for the user. One who is
// already listed gets a second row, which OKClick merges.
void TUjUzenetForm::CheckuserSzabi_Csendes(int UserKod, bool Figyelmeztetes, int Prioritas)
{
    const TAktivUser* u = AktivUserKeres(UserKod);
    if (!u || u->szabinap <= 0)
        return;
    TTervixQuery* h = TervixCommonTools::GetHelyettesQuery(UserKod);
    // The rows are copied out before anything is appended, because CimzettAppend runs look-ups of
    // its own.
    QList<QPair<int, QString>> helyettesek;
    for (h->First(); !h->Eof(); h->Next())
        helyettesek.append({h->FBN(QStringLiteral("kod"))->AsInteger(), h->FBN(QStringLiteral("nev"))->AsString()});
    for (const auto& k : helyettesek)
        CimzettAppend(k.first, k.second, Figyelmeztetes, Prioritas);
}

// An unknown type leaves the selection as it is. The button is set explicitly because
// currentIndexChanged is not emitted when the index stays the same.
void TUjUzenetForm::SetTipusCombo()
{
    const int i = KTipusok.indexOf(Uzenet.tipus);
    if (i >= 0)
        cbTipus->setCurrentIndex(i);
    TaskaBtn->setVisible(cbTipus->currentIndex() == 1);
}

void TUjUzenetForm::CimzettRacsFrissites()
{
    // Without the blocker each setItem would emit cellChanged, and the handler from the
    // constructor would write into Cimzett from rows that are only half built.
    const QSignalBlocker b(gridCimzett);
    gridCimzett->setRowCount(int(Cimzett.size()));
    for (int i = 0; i < Cimzett.size(); ++i) {
        auto* nev = new QTableWidgetItem(Cimzett[i].usernev);
        nev->setFlags(nev->flags() & ~Qt::ItemIsEditable);
        gridCimzett->setItem(i, 0, nev);
        auto* surgos = new QTableWidgetItem;
        // The tick can be switched but the cell takes no text. The priority cell below keeps its
        // default flags and so can be edited.
        surgos->setFlags((surgos->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
        surgos->setCheckState(Cimzett[i].surgos ? Qt::Checked : Qt::Unchecked);
        gridCimzett->setItem(i, 1, surgos);
        gridCimzett->setItem(i, 2, new QTableWidgetItem(QString::number(Cimzett[i].prioritas)));
    }
}

// Has to run before AdatokBe, which would otherwise overwrite the opener's values with those of
// untouched controls. The deadline editor is shown or hidden directly because toggled is not
// emitted when the tick does not change. A priority outside 1 to 5 is brought to the nearer end,
// so 0 shows as 1.
void TUjUzenetForm::AdatokKi()
{
    memo->setPlainText(Uzenet.memo);
    cbHataridos->setChecked(Uzenet.hataridos);
    deHatarido->setDateTime(Uzenet.hatarido);
    deHatarido->setVisible(Uzenet.hataridos);
    cbVisszajelzes->setChecked(Uzenet.visszajelzes);
    cbElintezve->setChecked(Uzenet.elintezve);
    sePrioritas->setValue(qBound(1, Uzenet.prioritas, 5));
    edTaskaszam->setText(Uzenet.taskaszam);
    cbFelelos->setCurrentIndex(qMax(0, cbFelelos->findData(Uzenet.felelos)));
}

// The type is not read here; OKClick works it out from cbTipus.
void TUjUzenetForm::AdatokBe()
{
    Uzenet.memo = memo->toPlainText();
    Uzenet.hataridos = cbHataridos->isChecked();
    Uzenet.hatarido = deHatarido->dateTime();
    Uzenet.visszajelzes = cbVisszajelzes->isChecked();
    Uzenet.elintezve = cbElintezve->isChecked();
    Uzenet.prioritas = sePrioritas->value();
    Uzenet.taskaszam = edTaskaszam->text();
    Uzenet.felelos = cbFelelos->currentData().toInt();
}

void TUjUzenetForm::showEvent(QShowEvent* e)
{
    TTervixDevExForm::showEvent(e);
    SetTipusCombo();
    deHatarido->setVisible(cbHataridos->isChecked());
    memo->setFocus();
}

// With cbKezd off the list is filtered to names containing the text; with it on nothing is hidden
// and the list jumps to the first name starting with it. For "ca" and the names "Abca" and "Cabo",
// the first way keeps both and selects "Abca", the second selects "Cabo".
void TUjUzenetForm::KeresesValtozas(const QString& Text)
{
    for (int i = 0; i < gridUserek->count(); ++i) {
        QListWidgetItem* it = gridUserek->item(i);
        it->setHidden(!cbKezd->isChecked() && !Text.isEmpty() && !it->text().contains(Text, Qt::CaseInsensitive));
    }
    // An empty search only makes every row visible again; the current user stays selected.
    if (Text.isEmpty())
        return;
    for (int i = 0; i < gridUserek->count(); ++i) {
        QListWidgetItem* it = gridUserek->item(i);
        if (!it->isHidden() && (!cbKezd->isChecked() || it->text().startsWith(Text, Qt::CaseInsensitive))) {
            gridUserek->setCurrentItem(it);
            gridUserek->scrollToItem(it, QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

// Takes the name from the current user's own data and makes no leave check, so it also works for a
// user missing from AktivUser.
void TUjUzenetForm::MagamnakClick()
{
    const int en = TervixCommonTools::AktUserKod;
    if (!VanCimzett(en))
        CimzettAppend(en, TervixCommonTools::CurUserData.nev, false, 0);
}

// Does not skip users who are already listed. Their earlier row keeps its effect, because the
// merge in OKClick retains its warning mark and the higher priority.
void TUjUzenetForm::MindenkiClick()
{
    for (const TAktivUser& u : AktivUser)
        CimzettAppend(u.kod, u.nev, false, 0);
}

// Finds a person tied to the number in edTaskaszam and adds him with the leave check. Melyik
// indexes mezok and must be 0, 1 or 2. An empty number, a missing row or an empty field adds
// nobody.
void TUjUzenetForm::KapcsoltSzemelyFelvetel(int Melyik)
{
    const QString szam = edTaskaszam->text().trimmed();
    if (szam.isEmpty())
        return;
    const char* const mezok[] = {"ugyintezo", "belsos", "userkod"};
    auto felvetel = [this](const QString& SQL, const QString& Param, const QVariant& Ertek, const char* Mezo) {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, SQL));
        q->ParamByName(Param)->SetValue(Ertek);
        q->Open();
        if (!q->Eof() && !q->FBN(QString::fromLatin1(Mezo))->IsNull())
            CimzettFelvetel(q->FBN(QString::fromLatin1(Mezo))->AsInteger(), false, true);
    };
    // The left join keeps the row when the job has no partner, so userkod can still be read; the
    // partner columns are then null and the IsNull test above skips them.
    const QString taskaSQL = QStringLiteral("select t.userkod, p.ugyintezo, p.belsos from taska t left join partner p"
                                            " on p.code = t.partner where t.taskaszam = :szam");
    if (cbTipus->currentIndex() == 0) {
        // A quote is searched by a whole number, so text such as "12a" runs no query. For a job
        // the trimmed text itself is compared.
        bool ok = false;
        const int ajanlat = szam.toInt(&ok);
        if (ok)
            felvetel(QStringLiteral("select a.userkod, p.ugyintezo, p.belsos from ajanlat a left join partner p"
                                    " on p.code = a.partner where a.szam = :szam"),
                     QStringLiteral("szam"), ajanlat, mezok[Melyik]);
    } else if (cbTipus->currentIndex() == 1) {
        felvetel(taskaSQL, QStringLiteral("szam"), szam, mezok[Melyik]);
    }
    // For 2 the user of the job with this number is tried whatever the type. Under TSK this finds
    // the same person as the query just above, and CimzettFelvetel drops the repeat.
    if (Melyik == 2)
        felvetel(taskaSQL, QStringLiteral("szam"), szam, "userkod");
}

// The early returns leave before anything is written and without setting mrOk, so a shown form
// stays open.
void TUjUzenetForm::OKClick()
{
    AdatokBe();
    if (Cimzett.isEmpty()) {
        TervixShowMessage(QStringLiteral("Nincs címzett!"));
        return;
    }
    // One notification per user: a user listed more than once gets the
    // warning when any of his rows asks for it and the highest priority.
    QList<TUjUzenetCimzett> cimzettek;
    for (const TUjUzenetCimzett& c : Cimzett) {
        // Rows (user 7, no warning, priority 2) and (user 7, warning, priority 1) end up as one
        // row with the warning and priority 2. The order of first appearance is kept.
        auto it = std::find_if(cimzettek.begin(), cimzettek.end(),
                               [&c](const TUjUzenetCimzett& m) { return m.User == c.User; });
        if (it == cimzettek.end()) {
            cimzettek.append(c);
        } else {
            it->surgos = it->surgos || c.surgos;
            it->prioritas = qMax(it->prioritas, c.prioritas);
        }
    }
    const int tipusIndex = cbTipus->currentIndex();
    // Indexes 0 to 2 select the type from the list. For HIR, or with nothing selected, the type
    // given by the opener stays.
    const QString tipus = tipusIndex >= 0 && tipusIndex < 3 ? KTipusok[tipusIndex] : Uzenet.tipus;
    // Under these conditions a job message needs a responsible person. The count is taken after
    // the merge, so one user listed twice still counts as a single recipient.
    if ((TervixCommonTools::IsNyomda1() || TervixCommonTools::IsNyomda998()) && tipus == QStringLiteral("TSK") &&
        !Uzenet.taskaszam.isEmpty() && Uzenet.felelos <= 0) {
        if (cimzettek.size() > 1) {
            TervixShowMessage(QStringLiteral("A felelős megadása kötelező!"));
            return;
        }
        // The only recipient takes the role. first() is valid because an empty list was turned
        // away above.
        Uzenet.felelos = cimzettek.first().User;
    }
    const int en = TervixCommonTools::AktUserKod;
    const QDateTime most = DateTimeToQDateTime(Now());
    {
        TPgTransaction tr(DefaultPgConnection(), TPgTransactionMode::JoinOrStart);
        // The code is fetched before the insert because the notification rows need it too.
        // PostgreSQL does not take back a sequence value on rollback, so gaps in the codes are
        // normal.
        QVariant kod;
        TervixQuery::GetSQLValue(QStringLiteral("select nextval('uzenet_kod_seq')"), QString(), kod);
        UjKod = kod.toInt();
        TervixQuery::ExecSQLParams(
            QStringLiteral("insert into uzenet (kod, userkod, memo, letrehozva, taskaszam, tipus, elintezve, elintezte,"
                           " hataridos, hatarido, visszajelzes, prioritas, felelos, \"Elozmeny\") values (:kod, :user,"
                           " :memo, :letrehozva, :taskaszam, :tipus, :elintezve, :elintezte, :hataridos, :hatarido,"
                           " :visszajelzes, :prioritas, :felelos, :elozmeny)"),
            {QStringLiteral("kod"), QStringLiteral("user"), QStringLiteral("memo"), QStringLiteral("letrehozva"),
             QStringLiteral("taskaszam"), QStringLiteral("tipus"), QStringLiteral("elintezve"),
             QStringLiteral("elintezte"), QStringLiteral("hataridos"), QStringLiteral("hatarido"),
             QStringLiteral("visszajelzes"), QStringLiteral("prioritas"), QStringLiteral("felelos"),
             QStringLiteral("elozmeny")},
            {UjKod, Uzenet.user, Uzenet.memo.trimmed(), Uzenet.letrehozva, Uzenet.taskaszam, tipus, Uzenet.elintezve,
             Uzenet.elintezte, Uzenet.hataridos, Uzenet.hatarido, Uzenet.visszajelzes, Uzenet.prioritas,
             KodVagyNull(Uzenet.felelos), Uzenet.Elozmeny});
        const bool felelosCimzett = std::any_of(cimzettek.begin(), cimzettek.end(), [this](const TUjUzenetCimzett& c) {
            return c.User == Uzenet.felelos;
        });
        // A responsible person who is not a recipient gets a notification of his own, with the
        // priority of the message. Without the test one who is also a recipient would get two
        // rows.
        if (Uzenet.felelos > 0 && !felelosCimzett)
            ErtesitesIras(UjKod, Uzenet.felelos, Uzenet.prioritas, !TervixCommonTools::IsNyomda1(), most,
                          Uzenet.felelos == en);
        // A warning is timed to the deadline when the message has one and to the present moment
        // otherwise; without a warning the time is null. The current user's own row starts out as
        // read.
        for (const TUjUzenetCimzett& c : cimzettek)
            ErtesitesIras(UjKod, c.User, c.prioritas, c.surgos,
                          c.surgos ? QVariant(Uzenet.hataridos ? Uzenet.hatarido : most) : QVariant(), c.User == en);
        tr.Commit();
    }
    // Set only after the commit, because openers take mrOk to mean that the message is stored.
    SetModalResult(mrOk);
}

namespace UjUzenet {

// Opens the form with preset data, or sends at once when Csendes is set and there is somebody to
// send to. Returns true only when the message was written. A UserKod or CsoportKod of -1 means
// that none is given.
bool UjUzenetMegnyitas(const QString& Memo, int UserKod, const QString& Tipus, const QString& Szam, bool Surgos,
                       int CsoportKod, bool Csendes, const QStringList& Userek, bool Elintezve, int Elozmeny)
{
    if (TervixCommonTools::AktUserKod == -1)
        return false;
    Naploz(QStringLiteral("Új üzenet."));
    auto f = std::make_unique<TUjUzenetForm>();
    f->UzenetAppend();
    f->Uzenet.memo = Memo;
    f->Uzenet.taskaszam = Szam;
    f->Uzenet.hataridos = Surgos;
    f->Uzenet.elintezve = Elintezve;
    f->Uzenet.tipus = Tipus;
    f->Uzenet.Elozmeny = Elozmeny;
    f->AdatokKi();
    if (UserKod > -1)
        f->CimzettFelvetel(UserKod, Surgos, !Csendes);
    // Group members get priority 1 explicitly, whereas single users get 0 and so inherit the
    // priority of the message.
    if (CsoportKod > -1)
        f->AddCsoportCimzett(CsoportKod, Csendes, Surgos, 1);
    // Entries that are not whole numbers are skipped: " 12 " adds user 12, "x" adds nobody.
    for (const QString& s : Userek) {
        bool ok = false;
        const int u = s.trimmed().toInt(&ok);
        if (ok && !f->VanCimzett(u))
            f->CimzettFelvetel(u, Surgos, !Csendes);
    }
    // Set after the preset recipients, whose leave check was already steered by the Csendes
    // argument. From here on it affects users added in the form.
    f->FCsendes = Csendes;
    // Needed on the silent path as well, where showEvent does not run: OKClick takes the type from
    // the combo box.
    f->SetTipusCombo();
    bool eredmeny;
    // If no preset recipient could be added, a silent call still shows the form so that one can be
    // picked.
    if (Csendes && !f->Cimzett.isEmpty()) {
        f->OKClick();
        eredmeny = f->ModalResult() == mrOk;
    } else {
        eredmeny = f->ShowModal() == mrOk;
    }
    Naploz(QStringLiteral("Új üzenet vége."));
    return eredmeny;
}

// Fills a new message from a stored template and always shows it. The template supplies the start
// of the text, the priority, the warning mark and, if set, a group; Szoveg is added on a new line.
void SablonUzenetMegnyitas(int SablonKod, const QString& Szoveg, int GyekesKod, const QString& Szam,
                           const QString& Tipus)
{
    if (TervixCommonTools::AktUserKod == -1)
        return;
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from sabuzenet where kod=:kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(SablonKod);
    q->Open();
    if (q->Eof()) {
        TervixShowMessage(QStringLiteral("A sablon üzenet nem található!"));
        return;
    }
    auto f = std::make_unique<TUjUzenetForm>();
    f->UzenetAppend();
    f->Uzenet.memo = q->FBN(QStringLiteral("memo"))->AsString() + u'\r' + Szoveg;
    f->Uzenet.tipus = Tipus;
    f->Uzenet.taskaszam = Szam;
    f->Uzenet.prioritas = q->FBN(QStringLiteral("Prioritas"))->AsInteger();
    f->AdatokKi();
    f->Cimzett.clear();
    const bool surgos = q->FBN(QStringLiteral("surgos"))->AsBoolean();
    // The template only says whether this person is wanted; the code itself comes from the caller.
    // A code that is not among the active users adds nobody.
    if (q->FBN(QStringLiteral("gyekes"))->AsBoolean())
        f->CimzettFelvetel(GyekesKod, surgos, true);
    if (!q->FBN(QStringLiteral("csoport"))->IsNull())
        f->AddCsoportCimzett(q->FBN(QStringLiteral("csoport"))->AsInteger(), false, surgos,
                             q->FBN(QStringLiteral("Prioritas"))->AsInteger());
    f->SetTipusCombo();
    f->ShowModal();
}

// Opens the template for a job, with the job's description line as the added text and its
// daGyekesKod as the possible recipient. A job that does not exist opens nothing.
void SablonUzenetTaskahoz(int SablonKod, int Szam)
{
    if (TervixCommonTools::AktUserKod == -1)
        return;
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(Szam, true);
    if (!t->Letezik())
        return;
    SablonUzenetMegnyitas(SablonKod, t->daTaskaszamPartnerCim(), t->daGyekesKod(), t->daTaskaszam(),
                          QStringLiteral("TSK"));
}

void TaskaszamPartnerCim(const QString& Taskaszam, QString& Szoveg)
{
    Szoveg = TervixCommonTools::GetTaskaDataTaskaszammal(Taskaszam, true)->daTaskaszamPartnerCimFontos();
}

void Regisztracio()
{
    // UjUzenetMegnyitas takes the recipients as text and parses them back, so the codes 5 and 9
    // travel as "5" and "9".
    KommunikacioHooks.UjUzenetMegnyitasProc = [](const KommunikacioSzolgaltatas::TUjUzenetParameterek& p) {
        QStringList userek;
        for (int u : p.Cimzettek)
            userek << QString::number(u);
        return UjUzenetMegnyitas(p.Szoveg, p.CimzettUser, p.UzenetTipus, p.Taskaszam, p.Surgos, p.CsoportKod,
                                 p.Csendes, userek, p.Elintezve, p.ElozoUzenet);
    };
}

}  // namespace UjUzenet
