#pragma once
// The offer and order-confirmation letter of a finished-goods order
// (karuvisszafej with its own copy of the order's lines in karuvisszatet):
// its creation in one transaction, its HTML through the letter builder with
// every database text escaped, and its sending through the mail composer,
// after which the letter is closed and read-only.

#include "framework/tervixformdevexunit.h"
#include "ui_karuvissza_itemform.h"

#include <QString>
#include <QVariant>
#include <QVector>

class QWidget;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

namespace KaruVissza_ItemForm {

// The installations whose letters carry the order lines' own prices and discounts.
bool KaruVissza_EgyediArakkal();

// A new letter of the order with the lines copied, in one transaction; its
// key. Raises "Hibás megrendelés azonosító!" and "Ismeretlen megrendelés azonosító!".
int KaruVissza_Letrehozas(int aRendelesKod);
// Removes a letter that was created by its opening and then cancelled.
void KaruVissza_Elvetes(int aKod);

// The letter's HTML; with a file name it is also saved there.
void KaruVissza_HTML(int aKod, const QString& aFajlnev, QString& vHTML);
// "Megrendelés visszaigazolás - kr-15(ab7)": the subject, all but its first
// character lower case.
QString KaruVissza_Targy(int aKod);
// Sends the letter through the composer; when the mail went out the letter
// is closed. Raises "Ez a visszaigazolás már el lett küldve!" for a sent one.
bool KaruVissza_Kuldes(int aKod, QWidget* aOwner);

// A new letter of the order in the letter dialog; true with its key on OK, else -1.
bool KaruVissza_Uj(int aRendelesKod, int& vKod, QWidget* aOwner);
// Opens a letter; key 0 raises "Hibás azonosító (0)!".
bool KaruVissza_Megnyitas(int aKod, QWidget* aOwner);
// The letter in the read-only HTML viewer.
void KaruVissza_HTMLNezet(int aKod, QWidget* aOwner);

// Opens a letter of the order: the new-letter dialog when it has none, else
// the list of its letters with the actions "Új...", "Megtekint..." and "HTML nézet...".
void KaruVissza_Rendeleshez(int aRendelesKod, QWidget* aOwner);

}  // namespace KaruVissza_ItemForm

class TfrmKaruVissza_Item : public TTervixDevExForm, public Ui::TfrmKaruVissza_Item {
    Q_OBJECT
public:
    explicit TfrmKaruVissza_Item(QObject* AOwner = nullptr);
    ~TfrmKaruVissza_Item() override;

    // An existing letter (aKod; aRendelesKod -1 read-only) or a new letter of the order.
    void Init(int aKod, int aRendelesKod);
    bool SaveData();
    void RefreshButtons();
    bool KotelezoMezokEllenorzese();
    void btnOKClick();
    void btnMegsemClick();
    void btnHTMLClick();
    void btnElkuldClick();
    int SelectedKey() const { return _SelectedKey; }

    TTervixQuery* qData = nullptr;
    TTervixQuery* qTetelek = nullptr;
    TDataSource* dsData = nullptr;
    TDataSource* dsTetelek = nullptr;
    // The partner's contacts for "Címzett:" (kod, nev, beosztas, email).
    TTervixQuery* qKontaktok = nullptr;
    TDataSource* dsKontaktok = nullptr;
    TcxGridDBTableView* tvTetelek = nullptr;
    bool _UjElem = false;
    bool _Ajanlat = false;
    int _karurendelfej = 0;

private:
    QVector<QVariant> Pillanatkep() const;
    int _SelectedKey = 0;
    QVector<QVariant> _record;
};
