#pragma once
// The finished-goods item card and the routines that reach items: the
// openers of the card, the defaults of a new item, item numbers and items
// made from a job-bag article. An item number is unique over all partners
// (a unique index); a generated number is drawn inside the saving
// transaction and drawn again when another workstation took it first.

#include "framework/tervixformdevexunit.h"
#include "ui_karucikk_itemform.h"

#include <QString>
#include <QVariantMap>

#include <memory>

class TClientDataSet;
class TDataSet;
class TPgTransaction;
class TDataSource;
class TTervixQuery;
class TTvxRekordZarolo;
class TcxGridDBTableView;

namespace KaruCikk_ItemForm {

// The defaults of a new item on the row aDs stands on; errors are logged.
void SetKarucikkDefaults(TDataSet* aDs);
// Another item (not aKod) has the number; aPartner > 0 limits the test to
// the partner's items.
bool KaruCikkszam_Foglalt(int aPartner, int aKod, const QString& aCikkszam);
// A free item number for the partner: the partner code and a running
// number, or the partner's prefix and the running number (option
// "KeszaruCikk.CikkszamPrefix" = 1; an empty aPrefix takes the partner's).
// Raises "A partnernél nincs beállítva a készáru cikk prefix!".
void KaruCikkszam_Generalas(int aPartner, int aKod, int aNemHasznalt, QString& vCikkszam,
                            const QString& aPrefix = QString());
// Posts aDs (an item row in insert or edit) in the running transaction.
// With aGeneralt the number is drawn here and drawn again on a conflict of
// the unique index; a typed number that another item took raises
// "Ez a cikkszám már használatban van!".
void CikkMentes(TDataSet* aDs, bool aGeneralt);
// The checks before saving; the message of the first that fails, empty
// when all pass.
QString CikkEllenorzes(int aKod, int aPartner, bool aGongyoleg, const QString& aCikkszam,
                       const QString& aCikkszam2);
// A new item from a job-bag article with its high-bay element, in one
// transaction; vKod the new key. False for an article key below 1 or an
// article that does not exist. Refused inside an open transaction.
bool CreateKaruCikkFromTaskaCikk(int& vKod, int aTaskaCikk, bool aSzamlazando, const QString& aCikkszam);
// The same in the caller's transaction.
bool CreateKaruCikkFromTaskaCikk(TPgTransaction& aTr, int& vKod, int aTaskaCikk, bool aSzamlazando,
                                  const QString& aCikkszam);

bool KaruCikk_Uj(int& vKod, QObject* aOwner, int aPartner, int aTaskaCikk, int aTermekGazda);
bool KaruCikk_Megnyitas(int aKod, QObject* aOwner, bool aElemBiztositas = false);
bool KaruCikk_Masolas(int& vKod, int aForras, QObject* aOwner);
void KaruCikk_Megtekintes(int aKod, QObject* aOwner);

}  // namespace KaruCikk_ItemForm

class TfrmKaruCikk_Item : public TTervixDevExForm, public Ui::TfrmKaruCikk_Item {
    Q_OBJECT
public:
    explicit TfrmKaruCikk_Item(QObject* AOwner = nullptr);
    ~TfrmKaruCikk_Item() override;

    // aKod > 0 opens the item (aMasolas -1: read-only); 0 appends a new
    // one, or a copy of item aMasolas. An item opened for editing is held
    // under the record lock until the card closes; a second editor is
    // refused with the holder's name.
    void Init(int aKod, int aMasolas);
    void InitJovahagyas();
    bool SaveData();
    // The checks; false after showing the message of the one that failed.
    bool AdatokEllenorzese();

    void btnRendbenClick();
    void btnMegsemClick();
    void btnCikkszamGeneralasClick();
    void btnJovahagyasClick();
    void chkGongyolegClick();
    void btnCsomagokClick();
    void btnModositasokClick();
    // The raw-material article the item can be requalified into: an article
    // of the stock register whose package type is 50 or 100, else 0.
    void btnAlapanyagCikkClick();
    void btnFscTorlesClick();
    // A standard sheet size into the item's X and Y sizes.
    void btnMeretClick();
    // The stock expectations per store of the item's high-bay element.
    void btnKeszletelvarasokClick();
    // The record differs from the snapshot taken when editing began.
    bool Valtozott() const;

    int SelectedKey = 0;
    int fPartner = 0;
    int fTermekGazda = 0;
    int fTaskaCikk = 0;
    bool ReadOnlyMode = false;

    TTervixQuery* qData = nullptr;
    TDataSource* dsData = nullptr;
    TTervixQuery* qKeszlet = nullptr;
    TDataSource* dsKeszlet = nullptr;
    TTervixQuery* qMrCikk = nullptr;
    TDataSource* dsMrCikk = nullptr;
    TTervixQuery* qLookupTaskateg = nullptr;
    TDataSource* dsLookupTaskateg = nullptr;
    TTervixQuery* qLookupPartner = nullptr;
    TDataSource* dsLookupPartner = nullptr;
    TClientDataSet* arlistak = nullptr;
    TDataSource* dsArlistak = nullptr;
    TcxGridDBTableView* tvKeszlet = nullptr;
    TcxGridDBTableView* tvArlistak = nullptr;

private:
    void Pillanatkep();
    void AlapanyagFelirat();
    void ArlistakMentese();
    void PartnerValtozas();
    void VtszValtozas();
    void TaskategValtozas();
    QVariantMap FPillanatkep;
    // The number the generator last gave; while the row still holds it, it
    // is drawn again at save (a number typed over it is kept).
    QString FGeneraltSzam;
    bool FElemek = false;
    std::unique_ptr<TTvxRekordZarolo> FZar;
};
