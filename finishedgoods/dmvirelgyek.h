#pragma once
// The security-printing installation's job-bag extension: the VR items,
// securities and value articles of the job bag in the editor, the
// protected-product flag and the qualification code, and the page tree of a
// customer-order job bag.

#include "framework/tervixformdevexunit.h"

#include <QObject>
#include <QPointer>

class TDataSource;
class TTaskaForm;
class TTervixQuery;
class Tvirel_epapirform;
class TcxCheckBox;
class TcxTextEdit;

class TVirelData : public QObject {
    Q_OBJECT
public:
    explicit TVirelData(QObject* AOwner = nullptr);
    ~TVirelData() override;

    void TaskaMegnyitas(TTervixEsemenyTipus ATipus, const QVariant& AParams);
    void TaskaBezaras(TTervixEsemenyTipus ATipus, const QVariant& AParams);
    // The page tree, the info item and the calculation button of the loaded
    // job bag by its `vr`.
    void TaskaTipus(TTaskaForm* Form);
    // Checks the qualification code as typed; informs only.
    void e_libraminositesExit();
    // The editor's "Infolap" and "Táska" (Tag: the pressed button's): the
    // VR job-bag print for a VR job bag.
    void RTaskaClick();
    void RTaska2Click(int Tag);

    TTervixQuery* VRtetel;
    TTervixQuery* ertekpapir;
    TTervixQuery* Ecikk;
    TDataSource* VRtetelSource;
    TDataSource* ErtekpapirSource;
    TDataSource* EcikkSource;
    QPointer<TTaskaForm> Szerkeszto;
    QPointer<TcxTextEdit> e_libraminosites;
    QPointer<Tvirel_epapirform> Epapir;
};

namespace VirelGyek {

// The one data form; nullptr until the extension is installed.
TVirelData* VirelData();
void Virel_Taska_Kiegeszites(TTaskaForm* Form);
// Registers the extension of the 251 family with the editor.
void Regisztralas();

}  // namespace VirelGyek
