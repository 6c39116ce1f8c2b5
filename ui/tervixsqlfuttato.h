#pragma once
// A query that carries the settings of a result window (title, date range,
// info buttons, column captions and field lists) and shows itself in it. It runs on the program's connection, with the rights
// of the logged-on user.

#include "framework/tervixquery.h"
#include "platform/gui/forms.h"

#include <QStringList>

#include <functional>

class TTervixSQLFuttato : public TTervixQuery {
    Q_OBJECT
public:
    explicit TTervixSQLFuttato(QObject* AOwner = nullptr);
    ~TTervixSQLFuttato() override;

    QString Cim = QStringLiteral("Lekérdezés");
    QString Idoszakcim = QStringLiteral("Időszak:");
    bool Dtolkell = true;
    bool Digkell = true;
    bool Infogomb1kell = true;
    bool Infogomb2kell = false;
    TNotifyEvent Infogomb1Click, Infogomb2Click;
    QString Infogomb1Caption = QStringLiteral("Info");
    QString Infogomb2Caption = QStringLiteral("Részletek");
    // Replaces the window's own re-run when assigned.
    TNotifyEvent SQLFrissites;
    bool Kereses = false;
    // Column captions as field=caption lines (any case).
    const QStringList& MezoCimek() const { return FMezoCimek; }
    void SetMezoCimek(const QStringList& Value) { FMezoCimek = Value; }
    QString ElemzoGridNev;
    // Only these fields are shown / these fields are hidden (any case).
    QStringList CsakEzenMezoketMutassa;
    QStringList EzenMezoketNeMutassa;
    // Gets the result window (a TTervixSQLFuttatasForm) after its own
    // set-up, just before it shows.
    TNotifyEvent AblakBeallitas;

    // Shows the query in the result window (opened first when closed).
    void Futtatas();

private:
    QStringList FMezoCimek;
};
