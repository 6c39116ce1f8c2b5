#pragma once

// "Esetleg...": the plausibility warnings of a Tolvenk part, and the
// blinking indicators of the forms that show a part.

#include "framework/tervixformdevexunit.h"
#include "ui_tolvenkchecktag.h"

#include <QList>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QTimer;
class TDataSet;

class TTolvenkCheckTagForm : public TTervixDevExForm, public Ui::TTolvenkCheckTagForm {
    Q_OBJECT
public:
    explicit TTolvenkCheckTagForm(QObject* AOwner = nullptr);
    ~TTolvenkCheckTagForm() override;

    // Runs the checks of the current part of Tag against its machine in
    // Gepek (a machine list, kod); true when there are warnings. An error
    // ends the checks with false.
    bool Checktag(TDataSet* Tag, TDataSet* Gepek);
    // One warning line.
    void Figyelmeztetes(const QString& Szoveg);
    QStringList Figyelmeztetesek() const;

    // An indicator that blinks while the last part checked has warnings.
    void Jelzo(QAbstractButton* Gomb);
    // One step of the blinking.
    void Villogas();

    QTimer* Villogo;
    int Szamlalo = 0;

protected:
    void KeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    QList<QPointer<QAbstractButton>> FJelzok;
};

namespace TolvenkCheckTag {

// The one check window, made on first use.
TTolvenkCheckTagForm* GetCheckTagForm();

}  // namespace TolvenkCheckTag
