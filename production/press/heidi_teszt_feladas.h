#pragma once
// Trying out the press workflow settings: tickets of either generator
// written into any folder, without logging or waiting.

#include "framework/tervixformdevexunit.h"

#include <QString>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
namespace Ui {
class Tfrm_Heidi_Teszt_Feladas;
}

class Tfrm_Heidi_Teszt_Feladas : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_Heidi_Teszt_Feladas(QObject* AOwner = nullptr);
    ~Tfrm_Heidi_Teszt_Feladas() override;

    QLineEdit *edMappa, *edTaskaszam, *edFajlNev;
    TButton *btnElesHotfolder, *btnWindowsTemp, *btnGeneralas, *btnMegnyitas, *btnBezaras;
    QComboBox* cbKontaktMod;
    QCheckBox* chkNyelvi;
    QLabel* lblInfo;
    QRadioButton *rbKlasszikus, *rbEx;

    void TaskaszamEllenorzes();
    void ElesHotfolderClick();
    void WindowsTempClick();
    // Raises the errors of the checks and of the generation.
    void Generalas();
    void GeneralasClick();
    void MegnyitasClick();

private:
    std::unique_ptr<Ui::Tfrm_Heidi_Teszt_Feladas> FUi;
};

namespace HeidiTesztFeladas {
void Heidi_Teszt_Feladas_Megnyitas(const QString& Taskaszam, int KontaktModIndex);
}
