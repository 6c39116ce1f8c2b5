#pragma once
// Submitting a job bag to the Heidelberg press workflow: the classic
// dialog with its wait for the workflow's verdict, the Ex path and the
// general log entries.

#include "framework/tervixformdevexunit.h"
#include "ui_heidi_feladas.h"

#include <QString>

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;
class QToolButton;
class THeidi_EDB_AdatGenerator;
class THeidi_Level_Taska_Generator;

class Tfrm_HeidiTaskaFeladas : public TTervixDevExForm, public Ui::Tfrm_HeidiTaskaFeladas {
    Q_OBJECT
public:
    explicit Tfrm_HeidiTaskaFeladas(QObject* AOwner = nullptr);
    ~Tfrm_HeidiTaskaFeladas() override;

    bool FAbort = false;
    // The longest wait for the workflow's verdict, in milliseconds.
    int VarakozasiIdo = 10 * 60 * 1000;
    // Milliseconds between two looks at the hot folder.
    int VizsgalatiIdokoz = 250;

    void SetTaskaszam(const QString& Taskaszam);
    // Enables the settings items (right 2).
    void BeallitasokEngedelyezese(bool Engedely);

    // The shared action of the two submit buttons; Varakozas starts the
    // wait, which ends on its timer. Raises the action's errors.
    void Feladas(bool Varakozas, bool Gombbol);
    void FeladasVarakozasClick();
    void CsakFeladasClick();
    void BeallitasokMenteseClick();
    void SpecialisTesztClick();
    void MegsemClick();
    // Inserts a field's placeholder at the cursor of the template.
    void MezoBeszurasa(const QString& Cimke, const QString& Nev, const QString& Egyseg);

    bool Varakozik() const;
    // The submitted file with its folder (empty before a submission).
    QString Teljes_FajlNev() const;

protected:
    void DoClose(TCloseAction& action) override;

private:
    void VarakozasLepes();
    void VarakozasVege(const QString& Eredmeny, bool Siker);
    void Engedelyezes(bool Be);

    std::unique_ptr<THeidi_Level_Taska_Generator> FGenerator;
    std::unique_ptr<THeidi_EDB_AdatGenerator> FAdat;
    QTimer* FVarakozas = nullptr;
    qint64 FVarakozasKezdete = 0;
    bool FEltunt = false;
    int FNaploKod = 0;
};

namespace HeidiFeladas {

inline const QString KategoriaKlasszikus = QStringLiteral("HEIDI_TASKA_FELADAS");
inline const QString KategoriaEx = QStringLiteral("HEIDI_TASKA_FELADAS_L1EXT");

// Submits a job bag: the Ex path without a dialog where the settings say
// so, otherwise the classic dialog (run at once without showing it when
// Azonnali).
bool Heidi_Taska_Feladas(const QString& Taskaszam, bool Azonnali);
// The Ex path's choice for a job bag's partner (the notes go to Megjegyzes).
bool ExUtvonal(const QString& Taskaszam, QString& Megjegyzes);
// Writes a general log entry and returns its code.
int FeladasNaplozasa(const QString& Kategoria, int TaskaSzam, const QString& Naplo);
// Puts the outcome of a submission before the logged run log.
void EredmenyNaplozasa(int NaploKod, const QString& Eredmeny);

}  // namespace HeidiFeladas
