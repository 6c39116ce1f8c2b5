#pragma once
// "Cikkszám feladás": the job bag's product article number fixed, the
// articles of its calculation checked and created in the customer engine,
// their production documents and the customer order sent, each step in a
// running log.

#include "framework/tervixformdevexunit.h"
#include "interfaces/kzw/vqnxcikkszamfeladas.h"
#include "ui_vqnxcikkszamfeladasform.h"

#include <QString>

class TClientDataSet;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TVQNXTermeklapForm;
class TcxGridDBTableView;

class TVQNXCikkszamFeladasForm : public TTervixDevExForm, public Ui::TVQNXCikkszamFeladasForm {
    Q_OBJECT
public:
    explicit TVQNXCikkszamFeladasForm(QObject* AOwner = nullptr);
    ~TVQNXCikkszamFeladasForm() override;

    TTervixQuery* qKategoriak;
    TDataSource* dsKategoriak;
    // The calculation and the job bag of the caller.
    TTervixQuery* qMunka = nullptr;
    TDataSet* Taska = nullptr;
    QString Cim;
    // The articles to check and create, one row per semi-finished article
    // and the finished product last.
    TClientDataSet* mdCikkszamok;
    TDataSource *dsCikkszamok, *dsVQNXCikkszamok;
    TVQNXTermeklapForm* Termeklap;
    TcxGridDBTableView *tvCikkszamok, *tvSeged;
    VQNXCikkszamFeladas::TCikkszamFeladas Feladas;

    // Opens calculation MunkaKod and binds job bag ATaska.
    void Betoltes(int MunkaKod, const QString& ACim, TDataSet* ATaska);
    // The article-number lines for the prefix and the name, and the sheet.
    void PrepareLista();
    bool CheckCikkszam(const QString& Cikkszam);
    void Naplo(const QString& Sor);

    void UjClick();
    void MeglevoClick();
    // "0." checks, "1." also creates the missing articles and checks the
    // materials; false when the run stopped on a refusal.
    bool DoCikkszamEllenorzesEsFeladas(bool Letrehozas);
    // False when a document failed (the run stops there).
    bool DokukFeladasa();
    bool MegrendelesFeladasa();

private:
    void FelkeszSorFeltoltes(TDataSet* Forras, TDataSet* Kategoria);
    void NaploUrites();
    void CikkszamBeiras(const QString& Szam);
    void Hiba(const QString& Szoveg);

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_lcbKategoria_EditValueChanged(QObject*);
    void on_Feladas_Naplo(const QString& Sor);
    void on_cbBizonylatTipus_activated(int i);

    // The constructor's steps.
    void Adatkeszletek();
    void KategoriakEsMezok();
    void TermeklapEsRacsok();
};

namespace VQNXCikkszamFeladasForm {

// The job-bag editor's "Cikkszám feladás": the dialog on calculation
// MunkaKod of job bag Taska; the text for the article names goes back into
// the job bag's vqnx_cikknevhez (the editor saves it).
void VQNXCikkszamFeladasMegnyitas(int MunkaKod, const QString& Cim, TDataSet* Taska);

}  // namespace VQNXCikkszamFeladasForm
