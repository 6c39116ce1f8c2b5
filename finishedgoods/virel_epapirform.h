#pragma once
// "Értékpapír": the securities of the job bag in the job-bag editor, made
// from the customer's value articles, with the job bag's security data, the
// securities sheet, the dispatch rows of the securities and the used ranges
// of a value article.

#include "framework/tervixformdevexunit.h"
#include "ui_virel_epapirform.h"

#include <QPointer>

class TDataSet;
class TDataSource;
class TTaskaForm;
class TTervixQuery;
class TcxGridDBTableView;

class Tvirel_epapirform : public TTervixDevExForm, public Ui::Tvirel_epapirform {
    Q_OBJECT
public:
    explicit Tvirel_epapirform(QObject* AOwner = nullptr);
    ~Tvirel_epapirform() override;

    // The job-bag record and its securities the page edits.
    void Kapcsolas(TDataSet* ATaska, TTervixQuery* AErtekpapir);
    // The contacts of the job bag's customer for "Kontakt:".
    void KontaktFrissites();
    // Tag 0: a new security from a value article; 1: the current one edited.
    void UjTetel(int Tag);
    void btnMasolasClick();
    void btnTorlesClick();
    void btnNyomtatasClick();
    void btnDiszpoClick();
    void btnSorszamEllenorzesClick();

    QPointer<TTaskaForm> Szerkeszto;
    TDataSource* dsTaska;
    TDataSource* dsErtekpapir;
    TTervixQuery* qKontakt;
    TDataSource* dsKontakt;
    TcxGridDBTableView* tvErtekpapir;

private:
    TDataSet* Taska() const;
    TTervixQuery* Ertekpapir() const;
    void TaskaMegnyitas(TTervixEsemenyTipus ATipus, const QVariant& AParams);
};

namespace VirelEpapir {

// The serial range of the securities shown as "# ### ### ###" and edited as
// "#", from every opening of the data set on.
void SorszamFormatum(TDataSet* Ertekpapir);

// The page installed into the job-bag editor (node "epapir" under
// "infolap") on the securities of the security-printing data form.
Tvirel_epapirform* Virel_Epapir_Lap(TTaskaForm* Form, TTervixQuery* AErtekpapir);

}  // namespace VirelEpapir
