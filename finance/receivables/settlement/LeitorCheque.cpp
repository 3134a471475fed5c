#include "finance/receivables/settlement/LeitorCheque.h"

#include "frame/U_Rotinas.h"

namespace talvo::finance::liquidacao {

LinhaCheque LeLinhaCheque(const QString& texto)
{
    const QString linha = frame::RemoveCaracteresEspeciais(texto);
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
    porta.Port = p.porta.toString();
    switch (p.bitsSegundos.toInt()) {
    case 2400: porta.BaudRate = serial::br2400; break;
    case 4800: porta.BaudRate = serial::br4800; break;
    case 9600: porta.BaudRate = serial::br9600; break;
    case 14400: porta.BaudRate = serial::br14400; break;
    case 19200: porta.BaudRate = serial::br19200; break;
    case 38400: porta.BaudRate = serial::br38400; break;
    default: break;
    }
    switch (p.bitsDados.toInt()) {
    case 5: porta.DataBits = serial::dbFive; break;
    case 6: porta.DataBits = serial::dbSix; break;
    case 7: porta.DataBits = serial::dbSeven; break;
    case 8: porta.DataBits = serial::dbEight; break;
    default: break;
    }
    const double parada = p.bitsParada.toDouble();
    porta.StopBits = parada == 1 ? serial::sbOneStopBit : parada == 1.5 ? serial::sbOne5StopBits : serial::sbTwoStopBits;
    const QString paridade = p.paridade.toString();
    porta.Parity.Bits = paridade == QLatin1String("Nenhum") ? serial::prNone
        : paridade == QLatin1String("Par")                   ? serial::prEven
        : paridade == QStringLiteral("Ímpar")                ? serial::prOdd
        : paridade == QLatin1String("Marca")                 ? serial::prMark
                                                             : serial::prSpace;
    const QString fluxo = p.controleFluxo.toString();
    if (fluxo == QLatin1String("Nenhum"))
        porta.FlowControl.setFlowControl(serial::fcNone);
    else if (fluxo == QLatin1String("Hardware"))
        porta.FlowControl.setFlowControl(serial::fcHardware);
    else if (fluxo == QLatin1String("Software"))
        porta.FlowControl.setFlowControl(serial::fcSoftware);
}

} // namespace talvo::finance::liquidacao
