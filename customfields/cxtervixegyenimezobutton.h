#pragma once
// The custom-field button of search forms: it opens a collector window
// (supplied through a factory hook) that gathers the keys of the wanted
// records into a table, shows how many were collected, and gives the search
// the condition restricting its key column to them while "Aktív" is ticked.

#include <QString>
#include <QStringList>
#include <QToolButton>

#include <functional>

class QAction;
class QMenu;
class TLayoutGroup;
class TForm;

// What the collector window gives the button.
class IEgyeniMezoGyujto {
public:
    virtual ~IEgyeniMezoGyujto() = default;
    virtual void SetKapcsoltTabla(const QString& aTabla) = 0;
    virtual bool Megjelenites() = 0;
    virtual QString GyujtoTablaNev() = 0;
    virtual void Azonositok(QStringList& aLista) = 0;
};

class TcxTervixEgyeniMezoButton;


class TcxTervixEgyeniMezoButton : public QToolButton {
    Q_OBJECT
public:
    explicit TcxTervixEgyeniMezoButton(QWidget* parent = nullptr);
    ~TcxTervixEgyeniMezoButton() override;

    const QString& Kapcsolt_Tabla() const { return FKapcsolt_Tabla; }
    void SetKapcsolt_Tabla(const QString& aTabla);
    bool Valtozott_A_Gyujto() const { return FValtozott_A_Gyujto; }
    const QString& Cimke() const { return FCimke; }
    void SetCimke(const QString& aCimke);

    bool SQLFeltetel_Generalas_Alap(const QString& aKulcsMezo, QString& oSQL);
    bool SQLFeltetel_Generalas_Valasztasbol(bool aAktiv, const QString& aKulcsMezo, QString& oSQL);
    QString Gyujto_Tabla_Nev();
    void KiGyujtott_Azonositok(QStringList& aLista);
    void LegyenAktiv(bool aAktiv);
    bool Aktiv() const;
    void Mutasd_Meg_A_Formot();
    void RefreshCaption();
    void OnPopupClick(QAction* aItem);
    // The click of the button: the collector, then the filter.
    void Click();

    QMenu* Popup() const { return FPopup; }
    QAction* PM_Aktiv() const { return FPM_Aktiv; }
    QAction* PM_Inaktiv() const { return FPM_Inaktiv; }

private:
    IEgyeniMezoGyujto* Gyujto_Interfesz();
    bool Gyujtott_Tetelszam(int& oSzam);
    QMenu* FPopup;
    QAction* FPM_Aktiv;
    QAction* FPM_Inaktiv;
    bool FAktiv = false;
    bool FVolt_Mar_Valasztas = false;
    TForm* FForm = nullptr;
    bool FValtozott_A_Gyujto = false;
    QString FKapcsolt_Tabla;
    QString FCimke;
};

namespace cxTervixEgyeniMezoButton {

// A button of the form in a new horizontal group of aGroup.
void EgyeniMezoButtonLetrehozas(QWidget* aForm, TLayoutGroup* aGroup, const QString& aTabla,
                                TcxTervixEgyeniMezoButton*& oButton, TLayoutGroup*& oGroup, bool aKeret,
                                const QString& aCimke, int aIgazitas);

}  // namespace cxTervixEgyeniMezoButton
