#pragma once
// The classic job-ticket generator and the hot-folder files both
// generators share: unique names, placing a ticket and reading its state.

#include <QObject>
#include <QString>

class THeidi_CustomDB_AdatGenerator;

namespace heidi_level1 {

// "TJ_" + safe job number + "_" + "YYMMDD_HHMMSSZZZ" + "_" + 8 hex digits +
// ".jdf", the first that is free in HotFolder.
QString Egyedi_FajlNev(const QString& HotFolder, const QString& Taskaszam);
// The name under which a ticket is written inside the hot folder before it
// gets its own: hidden and not ".jdf", so the watcher passes it by.
QString MunkaFajlNev(const QString& FajlNev);
// Writes the ticket into the hot folder under its work name and renames it
// to FajlNev (never overwriting). The run log gets the target and the text
// as written. Raises the operating system's message on failure; nothing is
// left behind then.
void JDFElhelyezes(const QString& HotFolder, const QString& FajlNev, const QByteArray& XML, QString& Naplo);
// 0 in the hot folder, 1 in Error, 2 in Kesz, -1 in none.
int Allapot(const QString& HotFolder, const QString& Error, const QString& Kesz, const QString& FajlNev);

}  // namespace heidi_level1

class THeidi_Level_Taska_Generator : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QString TaskaSzam;
    THeidi_CustomDB_AdatGenerator* DB_AdatGenerator = nullptr;  // not owned
    QString Heidi_HotFolder_Alap, Heidi_HotFolder_Error, Heidi_HotFolder_Kesz;
    QString Komment_Sablon;
    int LastEnd_Forrasa = 0;

    void Clear();
    void XML_Generalas();
    void Egyedi_FajlNev_Generalasa();
    void XML_Mentese();
    QString Teljes_FajlNev() const;
    int XML_Allapot() const;
    const QString& Naplo() const { return FNaplo; }
    const QString& Egyedi_FajlNev() const { return FEgyedi_FajlNev; }
    const QByteArray& XML() const { return FXML; }

private:
    QString FNaplo;
    QByteArray FXML;  // the generated ticket, until it is placed
    QString FEgyedi_FajlNev;
};
