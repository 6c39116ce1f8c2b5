#pragma once
// Wheels for a touch screen: a number of a fixed count of decimal digits,
// each digit a wheel of its own turned by its arrows or the mouse wheel, the
// units on the last; and one wheel of texts, each carrying a code.

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class QLabel;

class TSzamkerek : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int digits READ Digits WRITE SetDigits)
public:
    explicit TSzamkerek(QWidget* parent = nullptr);
    int Digits() const { return FDigits; }
    void SetDigits(int N);
    int Value() const { return FValue; }
    // A value with more digits than the wheel keeps its low digits; no signal.
    void SetValue(int V);
    // Turns digit Hely (0 the units) by Lepes, as the user does.
    void Forgatas(int Hely, int Lepes);

Q_SIGNALS:
    void Valtozott(int Ertek);

private:
    void Kiiras();
    int FDigits = 1;
    int FValue = 0;
    QList<QLabel*> FSzamjegyek;
};

class TSzovegkerek : public QWidget {
    Q_OBJECT
public:
    explicit TSzovegkerek(QWidget* parent = nullptr);
    void SetElemek(const QList<QPair<int, QString>>& Elemek);
    // The item of code Kod; -1 when none has it.
    void SetKod(int Kod);
    int Kod() const;
    QString Szoveg() const;
    void Forgatas(int Lepes);

Q_SIGNALS:
    void Valtozott(int Kod);

private:
    void Kiiras();
    QList<QPair<int, QString>> FElemek;
    int FIndex = -1;
    QLabel* FCimke = nullptr;
};
