/*
 * Cuts a cheque reader's line into fixed-position fields, supplies its packet marks and applies
 * its port settings.
 */
#include "finance/receivables/settlement/LeitorCheque.h"

#include "frame/U_Rotinas.h"

namespace talvo::finance::liquidacao {

LinhaCheque LeLinhaCheque(const QString& texto)
{
    const QString linha = frame::RemoveCaracteresEspeciais(texto);
    // Offsets count from 0 in the cleaned text; 17 to 22 go into no field of their own, and a
    // short line gives cut or empty fields, not an error.
    return {linha.mid(0, 3), linha.mid(3, 4), linha.mid(11, 6), linha.mid(23, 6), linha};
}

QString InicioPacote()
{
    return QString(QChar(0x02)) + u'<';
}

QString FimPacote()
{
    return QStringLiteral(":") + QChar(0x03);
}

void AplicaParametrosLeitor(serial::TComPort& porta, const ParametrosLeitor& p)
{
    serial::applyPortParameters(porta, {p.porta.toString(), p.bitsSegundos, p.bitsDados, p.bitsParada,
                                        p.paridade.toString(), p.controleFluxo.toString()});
}

} // namespace talvo::finance::liquidacao
