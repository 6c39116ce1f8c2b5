#pragma once
// The finished-goods article list and picker, and the raw-material need of
// an article: its query with the filters as bound parameters, the step by
// step retirement of an article, the copy of its raw-material rows with a
// copied article, and the rows of the need list.

#include "framework/tervixformdevexunit.h"
#include "ui_karualapanyag_listaform.h"
#include "ui_karucikk_listaform.h"

#include <QString>

#include <functional>

class TClientDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

namespace KaruCikk_ListaForm {

// The filter panel; -1 of a three-state box adds nothing.
struct TSzuro {
    bool Gongyoleg = false;
    int Partner = 0;
    QString Cikkszam{};
    QString Megnevezes{};
    int Aktiv = 1;
    int VanKeszlete = -1;
    int AlapanyagNelkul = -1;
};

void Kereses(TTervixQuery* aQuery, const TSzuro& aSzuro);
// One step of retirement after its question: status 1 or 2 to 3, 3 to 4;
// the new status, or the old one when nothing changed.
int StatuszLeptetes(int aCikk, QWidget* aOwner = nullptr);
// The raw-material rows of aForras copied to aCel (current user, server time).
void AlapanyagMasolas(int aForras, int aCel);
// A new raw-material row; raises "Ez a cikk már szerepel a listán!".
void AlapanyagUj(int aKaruCikk, int aCikk, double aMennyiseg, const QString& aMegjegyzes);
// Rewrites the row as a new one (new key, user and time).
void AlapanyagModositas(int aKod, double aMennyiseg, const QString& aMegjegyzes);

bool KaruCikkValasztas(int& vKod, QObject* aOwner, int aPartner, bool aSzerkesztesNelkul);
bool KaruCikk_MultiSelect(QString& vCikkszamok, QObject* aOwner);
bool KaruAlapanyag_List(int aKaruCikk, QObject* aOwner);
// The delivery notes of the article ("Szállítólevelek") in the
// delivery-note list.
void KaruCikk_SzallitoleveleiProc(int aKaruCikk, QObject* aOwner);

}  // namespace KaruCikk_ListaForm

class TfrmKaruCikk_Lista : public TTervixDevExForm, public Ui::TfrmKaruCikk_Lista {
    Q_OBJECT
public:
    explicit TfrmKaruCikk_Lista(QObject* AOwner = nullptr);
    ~TfrmKaruCikk_Lista() override;

    void Init();
    int SelectedKey() const;
    KaruCikk_ListaForm::TSzuro Szuro() const;
    void btnStartClick();
    void btnFeltetelekTorleseClick();
    void GombokBeallitasa();
    void FokuszValtas();
    void Betoltes(int aKod = 0);

    void btnUjClick();
    void btnMasolClick();
    void btnModositClick();
    void btnTorolClick();
    void btnCsomagokClick();
    void btnSzallitolevelekClick();
    void btnAlapanyagSzuksegletClick();
    void DuplaKattintas();

    int _Partner = 0;
    bool Alapanyagok = false;
    TTervixQuery* qData = nullptr;
    TDataSource* dsData = nullptr;
    TcxGridDBTableView* tvData = nullptr;
    TTervixQuery* qKeszlet = nullptr;
    TDataSource* dsKeszlet = nullptr;
    TcxGridDBTableView* tvKeszlet = nullptr;
    TClientDataSet* arlistak = nullptr;
    TDataSource* dsArlistak = nullptr;
    TcxGridDBTableView* tvArlistak = nullptr;

private:
    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_btnSzuroBeallitasok_clicked();
    void on_btnModositasok_clicked();
    void on_tvData_CellDblClick(TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                Qt::KeyboardModifiers, bool& vKezelve);

    // The constructor's steps.
    void Racsok();
    void PartnerekEsMezok();
};

class TfrmKaruAlapanyag_Lista : public TTervixDevExForm, public Ui::TfrmKaruAlapanyag_Lista {
    Q_OBJECT
public:
    explicit TfrmKaruAlapanyag_Lista(QObject* AOwner = nullptr);
    ~TfrmKaruAlapanyag_Lista() override;

    void Init(int aKaruCikk);
    int SelectedKey() const;
    void btnUjClick();
    void btnModositClick();
    void btnTorolClick();

    int fKaruCikk = 0;
    bool fModified = false;
    TTervixQuery* qData = nullptr;
    TDataSource* dsData = nullptr;
    TcxGridDBTableView* tvData = nullptr;

private:
    void Betoltes(int aCikk = 0);
};
