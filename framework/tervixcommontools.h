#pragma once
// The shared routine unit of every business subsystem: its general text,
// currency and GUID helpers.

#include <QString>

class QObject;
class QWidget;

namespace TervixCommonTools {

// --- General helpers -------------------------------------------------------------
QString EgySorosSzoveg(const QString& Text);
QString CrossTrans(const QString& Text);
QString SzovegVesszovel(const QString& Text);
QString ListaElemVesszovel(const QString& Text);
QString IfThenStr(bool Flag, const QString& A, const QString& B);
int IfThenInt(bool Flag, int A, int B);
double IfThenFloat(bool Flag, double A, double B);
QObject* IfThenObject(bool Flag, QObject* A, QObject* B);
QWidget* IfThenForm(bool Flag, QWidget* A, QWidget* B);
QString PenznemNormalizalas(const QString& Code, bool EmptyIsHUF);
bool PenznemEgyezik(const QString& A, const QString& B, bool EmptyIsHUF);
QString GUIDSzoveg(bool Upper, bool Braces, bool Hyphens, bool SetVersion, int Hi, int Lo);

}  // namespace TervixCommonTools
