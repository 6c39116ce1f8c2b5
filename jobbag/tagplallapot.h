#pragma once
// The plate and paper state pop-ups of a job part: one menu per state list,
// each item a state of the installation's state manager, and the two
// routines that write a state change (the part's state, its automatic log
// row, the state's automatic message and, for two plate states, the part's
// copy rows).

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QPoint;

class TTagPLAllapot : public QObject {
    Q_OBJECT
public:
    explicit TTagPLAllapot(QObject* AOwner = nullptr);
    ~TTagPLAllapot() override;

    // The part and its current states; set by the owner before a pop-up.
    int tagkod = 0;
    int lallapot = 0;
    int pallapot = 0;
    // No confirmation questions.
    bool Csendben = false;
    // After a state was changed, with the item chosen.
    std::function<void(QAction* Sender)> AfterSetPLAllapot;

    QMenu* pmLemez;
    QMenu* pmPapir;
    // The menu of a state list (Lemez: plates) shown at Hely; it returns
    // at once, the chosen item does the change.
    void Popup(bool Lemez, const QPoint& Hely);
    // The item of a state code in one menu; nullptr when there is none.
    QAction* Elem(bool Lemez, int Kod) const;

    void SetLemezAllapot(QAction* Sender);
    void SetPapirAllapot(QAction* Sender);

private:
    std::unique_ptr<QMenu> FLemez, FPapir;
    void MenuLetrehozas(QMenu* Menu, bool Lemez, std::initializer_list<int> Kodok);
};

namespace TagPLAllapot {

// True when the plate state of the part changed; Masolas: state 13 marks
// the part's copy rows' plates.
bool TagLemezAllapotModositas(int TagKod, int Allapot, bool Masolas, const QString& Ok);
// True when the paper state of the part changed.
bool TagPapirAllapotModositas(int TagKod, int Allapot, const QString& Ok);
// The automatic message of a state change of the job bag Szam.
void Allapot_Ertesites(int Esemeny, int Szam, const QString& Targy, const QString& Ok, const QString& AllapotNev);

}  // namespace TagPLAllapot
