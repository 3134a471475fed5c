#pragma once
// The cheque reader of the cheque detail window without the window: the magnetic
// line (CMC-7) taken apart by position, the packet framing of a serial reader and
// the port settings of the station's peripheral row.

#include "platform/serial/ComPort.h"

#include <QString>
#include <QVariant>

namespace talvo::finance::liquidacao {

// The fields of a cheque's line after ! : < > ? Ç ç are removed; a shorter line gives
// shorter or empty fields, and no check digit is verified.
struct LinhaCheque {
    QString banco;   // 1-3
    QString agencia; // 4-7
    QString cheque;  // 12-17
    QString conta;   // 24-29
    QString barra;   // the whole cleaned line
};
LinhaCheque LeLinhaCheque(const QString& texto);

// A reader's frame: STX "<" ... ":" ETX.
QString InicioPacote();
QString FimPacote();

// The reader columns of the station's row of TALVO_PCP.PARAMETRO_BALANCA.
struct ParametrosLeitor {
    QVariant porta, bitsSegundos, bitsDados, bitsParada, paridade, controleFluxo;
};
// Sets the port as the row says; a rate or data size outside the listed ones and an
// unknown flow control keep the port's own.
void AplicaParametrosLeitor(serial::TComPort& porta, const ParametrosLeitor& p);

} // namespace talvo::finance::liquidacao
