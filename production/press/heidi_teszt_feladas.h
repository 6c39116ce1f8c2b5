#pragma once
// Trying out the press workflow settings: tickets of either generator
// written into any folder, without logging or waiting.

#include "framework/tervixformdevexunit.h"
#include "ui_heidi_teszt_feladas.h"

#include <QString>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class Tfrm_Heidi_Teszt_Feladas : public TTervixDevExForm, public Ui::Tfrm_Heidi_Teszt_Feladas {
    Q_OBJECT
public:
    explicit Tfrm_Heidi_Teszt_Feladas(QObject* AOwner = nullptr);
    ~Tfrm_Heidi_Teszt_Feladas() override;

    void TaskaszamEllenorzes();
    void ElesHotfolderClick();
    void WindowsTempClick();
    // Raises the errors of the checks and of the generation.
    void Generalas();
    void GeneralasClick();
    void MegnyitasClick();
};

namespace HeidiTesztFeladas {
void Heidi_Teszt_Feladas_Megnyitas(const QString& Taskaszam, int KontaktModIndex);
}
