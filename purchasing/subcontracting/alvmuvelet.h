#pragma once
// The operation field of a subcontract order and of its letter: a pick list
// of the job's outside-work cost lines (job-level lines first, in their
// order), the field's own free-text names (sorted) and the editing of that
// list.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QHBoxLayout;
class QToolButton;
class TDataSet;
class TTervixQuery;
class TcxTervixDBComboBox;

class TAlvMuveletMezo : public QObject {
    Q_OBJECT
public:
    // Mezo: the operation combo; Gombok: the layout the cost-line button
    // goes into, beside the combo; Valasztas: takes the chosen cost line
    // (the current row of ktgsql: nev, ar, mennyiseg, me).
    TAlvMuveletMezo(QObject* AOwner, TcxTervixDBComboBox* Mezo, QHBoxLayout* Gombok,
                    std::function<void(TDataSet* Sor)> Valasztas);
    ~TAlvMuveletMezo() override;

    TTervixQuery* ktgsql;
    QToolButton* btnKoltseg;   // the cost lines; enabled only when the job has one

    // The cost lines of work Munkakod.
    void Megnyitas(int Munkakod);
    // The names of the cost lines in list order.
    QStringList KoltsegNevek() const;
    // Takes cost line Index (0-based, in list order): the field gets its
    // name, then Valasztas runs on it.
    void KoltsegValasztas(int Index);
    // The free-text names loaded into the combo: the field's list, else
    // "fóliázás", "stancolás" and an empty name; sorted.
    void NevekBetoltese();

private:
    void Rendezes();
    TcxTervixDBComboBox* FMezo;
    std::function<void(TDataSet*)> FValasztas;
};
