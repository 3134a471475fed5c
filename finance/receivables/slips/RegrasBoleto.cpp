#include "finance/receivables/slips/RegrasBoleto.h"
#include "database/packages/EncargosTitulo.h"

#include "frame/CheckDocumento.h"
#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/DataSet.h"
#include "platform/db/ValueText.h"
#include "platform/format/ConvertError.h"
#include "platform/format/DateTime.h"
#include "platform/format/Numbers.h"

#include <cmath>

namespace talvo::finance {

using boleto::TgbTitulo;

namespace {

QVariant v(const LinhaBoleto& l, const char* coluna)
{
    return l.value(QString::fromLatin1(coluna));
}

QString s(const LinhaBoleto& l, const char* coluna)
{
    return db::text::variantToText(v(l, coluna));
}

double n(const LinhaBoleto& l, const char* coluna)
{
    const QVariant x = v(l, coluna);
    if (x.isNull())
        return 0;
    if (x.typeId() == QMetaType::QString)
        return format::StrToFloatDef(x.toString(), 0);
    return x.toDouble();
}

int i(const LinhaBoleto& l, const char* coluna)
{
    return int(std::lround(n(l, coluna)));
}

QDate data(const QVariant& x)
{
    if (x.isNull())
        return {};
    if (x.typeId() == QMetaType::QDate)
        return x.toDate();
    if (x.typeId() == QMetaType::QString) {
        QDate d;
        format::TryStrToDate(x.toString(), d);
        return d;
    }
    return x.toDateTime().date();
}

// A numeric column read as a number the way the field's AsFloat does: a text that is
// not a number raises the conversion error.
double comoNumero(const QVariant& x)
{
    if (x.isNull())
        return 0;
    if (x.typeId() == QMetaType::QString) {
        const QString t = x.toString().trimmed();
        return t.isEmpty() ? 0 : format::StrToFloat(t);
    }
    return x.toDouble();
}

double numero(const QVariant& x)
{
    if (x.isNull())
        return 0;
    double d = 0;
    if (x.typeId() == QMetaType::QString)
        return format::TryStrToFloat(x.toString().trimmed(), d) ? d : 0;
    return x.toDouble();
}

QString formato(double valor)
{
    return format::FormatFloat(QStringLiteral("####0.00"), valor);
}

QString dinheiro(double valor)
{
    return format::FormatFloat(QStringLiteral(",0.00"), valor);
}

QString troca(const QString& texto, const QString& marcador, const QString& valor)
{
    return frame::SubstituiTexto(texto, marcador, valor);
}

// Bank code as an integer; 0 when null.
int banco(const QVariant& x)
{
    return int(std::lround(numero(x)));
}

QString textoBanco(const QVariant& x)
{
    return x.isNull() || db::text::variantToText(x).trimmed().isEmpty() ? QString() : QString::number(banco(x));
}

// The interest of a day late as the settlement charges it: on the title's own value,
// whatever value the slip is issued on (the open or the updated value).
double moraDia(const LinhaBoleto& l, const QString& calculoMora)
{
    return database::encargos::MoraDia(n(l, "VALOR_TITULO"), n(l, "MORA_DIARIA"), calculoMora);
}

} // namespace

LinhaBoleto LinhaAtual(const db::DataSet& dados)
{
    LinhaBoleto linha;
    for (int c = 0; c < dados.FieldCount(); ++c) {
        const db::Field* f = dados.Fields()[c];
        linha.insert(f->FieldName().toUpper(), f->IsNull() ? QVariant() : f->Value());
    }
    return linha;
}

QString SubstituiNumeroNota(const QString& texto, const QString& nota)
{
    return troca(texto, QStringLiteral("<numero nota>"), nota);
}

QString SubstituiNumeroPedido(const QString& texto, const QString& pedido)
{
    return troca(texto, QStringLiteral("<numero pedido>"), pedido);
}

QString SubstituiCodigoClienteAgente(const QString& texto, const QString& cliente, const QString& agente)
{
    return troca(troca(texto, QStringLiteral("<codigo cliente>"), cliente), QStringLiteral("<codigo agente>"), agente);
}

QString SubstituiValorAbatimento(const QString& texto, int gerarObsPadrao, int opcaoValor, double valor,
                                 EstadoObservacao& estado)
{
    estado.ObservacaoValorAbatimento = 0;
    const QString marcador = QStringLiteral("<valor abatimento>");
    QString valorTexto;
    if (gerarObsPadrao == 1)
        valorTexto = (valor <= 0 || opcaoValor != 0)
            ? QString()
            : QStringLiteral(" Conceder Abatimento de R$") + dinheiro(valor) + QStringLiteral(" sobre o Valor do Título");
    else
        valorTexto = dinheiro(valor);
    if (texto.contains(marcador))
        estado.ObservacaoValorAbatimento = 1;
    return troca(texto, marcador, valorTexto);
}

QString SubstituiValorAbatimentoAntigo(const QString& texto, double valor)
{
    const QString valorTexto = valor > 0
        ? QStringLiteral(" Conceder Abatimento de R$") + dinheiro(valor) + QStringLiteral(" sobre o Valor do Título")
        : QString();
    return troca(texto, QStringLiteral("<valor abatimento>"), valorTexto);
}

QString SubstituiValorMulta(const QString& texto, const QVariant& valorMulta)
{
    const QString t = formato(numero(valorMulta));
    return troca(troca(texto, QStringLiteral("<valor_multa>"), t), QStringLiteral("<valor multa>"), t);
}

QString SubstituiDiasProtesto(const QString& texto, int gerarObsPadrao, const QVariant& dias, EstadoObservacao& estado)
{
    estado.ObservacaoDiasProtesto = 0;
    const QString marcador = QStringLiteral("<dias protesto>");
    const int d = int(std::lround(numero(dias)));
    QString valorTexto;
    if (gerarObsPadrao == 1)
        valorTexto = d <= 0 ? QString()
                            : QStringLiteral("Sujeito a Protesto após ") + QString::number(d)
                                  + QStringLiteral(" dias do Vencimento");
    else
        valorTexto = QString::number(d);
    if (texto.contains(marcador))
        estado.ObservacaoDiasProtesto = 1;
    return troca(texto, marcador, valorTexto);
}

QString SubstituiMulta(const QString& texto, const QVariant& multa)
{
    const QString t = formato(numero(multa));
    return troca(troca(texto, QStringLiteral("<multa>"), t), QStringLiteral("<percentual multa>"), t);
}

QString SubstituiMoraDiaria(const QString& texto, double moraDia, const QVariant& percentual)
{
    return troca(troca(texto, QStringLiteral("<valor mora diaria>"), formato(moraDia)),
                 QStringLiteral("<percentual mora diaria>"), formato(numero(percentual)));
}

QString SubstituiDesconto(const QString& texto, const QVariant& valorDesconto, const QVariant& desconto)
{
    return troca(troca(texto, QStringLiteral("<valor desconto>"), formato(numero(valorDesconto))),
                 QStringLiteral("<percentual desconto>"), formato(numero(desconto)));
}

QString SubstituiDataDesconto(const QString& texto, const QVariant& d)
{
    const QDate x = data(d);
    return troca(texto, QStringLiteral("<data desconto>"), x.isValid() ? format::DateToStr(x) : QString());
}

QString SubstituiDataProtesto(const QString& texto, const QVariant& d)
{
    const QDate x = data(d);
    return troca(texto, QStringLiteral("<data protesto>"), x.isValid() ? format::DateToStr(x) : QString());
}

QString CadeiaObservacao(const QString& observacao, const LinhaBoleto& l, const ValoresObservacao& valores,
                         int gerarObsPadrao, int opcaoValor, const QString& calculoMora, EstadoObservacao& estado,
                         CadeiaJanela janela)
{
    QString t = SubstituiNumeroNota(observacao, valores.numeroNota);
    t = SubstituiNumeroPedido(t, valores.numeroPedido);
    t = SubstituiCodigoClienteAgente(t, valores.codigoCliente, valores.codigoAgente);
    if (janela == CadeiaJanela::Antiga)
        t = SubstituiValorAbatimentoAntigo(t, n(l, "DESCONTO_ABATIMENTO"));
    else
        t = SubstituiValorAbatimento(t, gerarObsPadrao, opcaoValor, n(l, "DESCONTO_ABATIMENTO"), estado);
    t = SubstituiValorMulta(t, v(l, "VALOR_MULTA"));
    t = SubstituiDiasProtesto(t, gerarObsPadrao, v(l, "DIAS_PROTESTO"), estado);
    t = SubstituiMulta(t, v(l, "MULTA"));
    t = SubstituiMoraDiaria(t, moraDia(l, calculoMora),
                            v(l, "PERCENTUAL_MORA_DIARIA"));
    t = SubstituiDesconto(t, v(l, "VALOR_DESCONTO"), v(l, "DESCONTO"));
    t = SubstituiDataDesconto(t, v(l, "DATA_DESCONTO"));
    return SubstituiDataProtesto(t, v(l, "DATA_PROTESTO"));
}

QStringList TextoObservacaoBancoAntiga()
{
    return {"SELECT /*PRG# 4493*/",
            "       NVL((SELECT CC.OBSERVACAO_BOLETO FROM TALVO_FIN.CONTA_CORRENTE CC",
            "             WHERE CC.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE",
            "               AND TALVO.RETIRA_ESPACOS_ENTER(CC.OBSERVACAO_BOLETO) IS NOT NULL),",
            "           (SELECT B.OBSERVACAO_BOLETO FROM TALVO_FIN.BANCO B WHERE B.CODIGO_BANCO = :BANCO)) OBSERVACAO_BOLETO",
            "  FROM DUAL"};
}

QStringList OitoLinhasInstrucao(const QString& observacaoProcessada, const QStringList& instrucoes)
{
    QStringList linhas;
    if (!observacaoProcessada.trimmed().isEmpty()) {
        QString t = observacaoProcessada;
        t.remove(QLatin1Char('\r'));
        t.remove(QLatin1Char('\n'));
        for (int k = 0; k < 8; ++k) {
            const int ponto = t.indexOf(QLatin1Char('.'));
            // A last sentence without "." is kept as well: an observation without any
            // "." would otherwise store no line at all.
            const QString parte = ponto < 0 ? t : t.left(ponto + 1);
            t = ponto < 0 ? QString() : t.mid(ponto + 1);
            linhas << parte.trimmed().left(70);
        }
        return linhas;
    }
    for (int k = 0; k < 8; ++k)
        linhas << (k < instrucoes.size() ? instrucoes[k].left(70) : QString());
    return linhas;
}

QString FormataNumero14(const QString& texto)
{
    const QString alfanumerico = frame::CNPJAlfanumerico(texto);
    if (!alfanumerico.isEmpty())
        return alfanumerico;
    QString digitos;
    for (QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digitos += c;
    // No digit at all gives fifteen zeros, as the number format does for an empty value.
    if (digitos.isEmpty())
        return QString(15, QLatin1Char('0'));
    while (digitos.size() > 1 && digitos.startsWith(QLatin1Char('0')))
        digitos.remove(0, 1);
    return digitos.rightJustified(14, QLatin1Char('0'));
}

QVariant BancoObservacao(const LinhaBoleto& l)
{
    const QString correspondente = textoBanco(v(l, "BANCO_CORRESPONDENTE"));
    return correspondente.isEmpty() ? QVariant(double(banco(v(l, "CODIGO_BANCO")))) : QVariant(correspondente.toDouble());
}

BoletoPreenchido PreencheTitulo(TgbTitulo& t, const LinhaBoleto& l, const ContextoBoleto& c)
{
    BoletoPreenchido r;
    const int codigoBanco = banco(v(l, "CODIGO_BANCO"));
    auto& conta = t.Cedente.ContaBancaria;

    // 1-2. Payment place, dates and the layout switches of the species.
    t.LocalPagamento = v(l, "LOCAL_PAGAMENTO").isNull()
        ? (codigoBanco == 341 ? QStringLiteral("APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ") : s(l, "CIDADE"))
        : s(l, "LOCAL_PAGAMENTO");
    t.Cedente.LinhaDigitavelRecibPagador = i(l, "LINHA_DIGITAVEL_RECIB_PAGADOR");
    t.DataVencimento = data(v(l, "DATA_VENCIMENTO"));
    t.DataJuliana = s(l, "VENCIMENTO_JULIANO");
    t.Parcela = i(l, "PARCELA");
    t.TipoIdentificadorBoleto = i(l, "TIPO_IDENTIFICADOR_BOLETO");
    t.CobrancaRegistrada = i(l, "COBRANCA_REGISTRADA");

    // 3. Bank of the layout.
    conta.Banco.Codigo = (codigoBanco == 107 || codigoBanco == 741) ? QStringLiteral("237") : textoBanco(v(l, "CODIGO_BANCO"));

    // 4-5. Beneficiary.
    t.Cedente.Nome = s(l, "NOME_CEDENTE").isEmpty() ? s(c.dadosCedente, "CEDENTE") : s(l, "NOME_CEDENTE");
    if (codigoBanco == 604)
        t.Cedente.Nome = s(l, "NOME_BENEFICIARIO");
    if (i(l, "IMPRIME_ENDERECO_CEDENTE") == 1)
        t.Cedente.EnderecoCedente = s(l, "ENDERECO_CEDENTE");
    t.Cedente.IdentificacaoEmpresa = s(l, "IDENTIFICACAO_EMPRESA_COBRANCA");
    t.Cedente.CodigoEmpresaBanco = s(l, "CODIGO_EMPRESA_BANCO");

    // 6-7. Beneficiary code by bank.
    const QString codigoCedente = s(l, "CODIGO_CEDENTE");
    if (codigoBanco == 707) {
        t.Cedente.CodigoCedente = format::FormatFloat(QStringLiteral("000000000"), comoNumero(v(l, "CODIGO_CEDENTE_DAYCOVAL")));
        t.Cedente.DigitoCodigoCedente = s(l, "DIGITO_CEDENTE_DAYCOVAL");
        t.Cedente.CodigoConvenio = s(l, "OPERACAO_DAYCOVAL");
    } else if (codigoBanco == 224) {
        t.Cedente.CodigoCedente = format::FormatFloat(QStringLiteral("000000000"), comoNumero(v(l, "CODIGO_CEDENTE")));
        t.Cedente.DigitoCodigoCedente = s(l, "DIGITO_CEDENTE");
        t.Cedente.CodigoConvenio = s(l, "OPERACAO_DAYCOVAL");
    } else {
        const QString mascara = (codigoBanco == 33 && codigoCedente.size() <= 7) ? QStringLiteral("0000000")
                                                                                  : QStringLiteral("000000000");
        t.Cedente.CodigoCedente = format::FormatFloat(mascara, comoNumero(v(l, "CODIGO_CEDENTE")));
        t.Cedente.DigitoCodigoCedente = s(l, "DIGITO_CEDENTE");
        t.Cedente.CodigoConvenio = s(l, "CODIGO_EMPRESA_BANCO");
    }
    t.Cedente.Cedente7posicoes = codigoBanco == 104 && codigoCedente.size() == 7;

    // 8-9. Account and acceptance.
    conta.NumeroConta = s(l, "CONTA_CORRENTE_DEFAULT");
    conta.DigitoConta = s(l, "DIGITO_CONTA_CORRENTE_DEFAULT");
    conta.TipoConta = s(l, "TIPO_CONTA");
    conta.BancoCorrespondente = textoBanco(v(l, "BANCO_CORRESPONDENTE"));
    conta.UsoBanco = s(l, "USO_BANCO_COBRANCA");
    conta.ImprimirDigitoBoleto = i(l, "IMPRIME_DIGITO_VERIFICADOR");
    conta.CIP = s(l, "CIP");
    conta.NossoNumeroRegraPadrao = i(l, "NOSSO_NUMERO_REGRA_PADRAO");
    conta.BoletoResponsabilidade = s(l, "BOLETO_RESPONSABILIDADE").isEmpty() ? QStringLiteral("B")
                                                                             : s(l, "BOLETO_RESPONSABILIDADE");
    t.AceiteDocumento = s(l, "ACEITE_COBRANCA") == QLatin1String("S") ? boleto::adSim : boleto::adNao;

    // 10-11. Banks with their own agreement and contract fields.
    if (codigoBanco == 246 || codigoBanco == 643)
        t.Cedente.CodigoConvenio = s(l, "CODIGO_CONVENIO_PAGAMENTO");
    if (codigoBanco == 453) {
        const QString id = s(l, "IDENTIFICACAO_EMPRESA_COBRANCA");
        conta.TipoContrato = id.mid(4, 2);
        conta.NumeroContrato = id.mid(6, 7);
        conta.DigitoContrato = id.mid(13, 1);
    }

    // 12-13. Beneficiary address for the correspondent 320 and unregistered HSBC.
    const bool correspondente320 = conta.BancoCorrespondente == QLatin1String("320");
    if (correspondente320) {
        t.Cedente.RazaoSocial = s(c.dadosCedente, "CEDENTE");
        t.Cedente.NumeroCPFCGC = frame::FormataNumero15(s(c.dadosCedente, "CGC"));
        t.Cedente.Endereco.Rua = s(c.dadosCedente, "ENDERECO");
        t.Cedente.Endereco.CEP = s(c.dadosCedente, "CEP");
        t.Cedente.Endereco.Bairro = s(c.dadosCedente, "BAIRRO");
        t.Cedente.Endereco.Cidade = s(c.dadosCedente, "CIDADE");
        t.Cedente.Endereco.Estado = s(c.dadosCedente, "UF");
    }
    if (conta.Banco.Codigo == QLatin1String("399") && i(l, "COBRANCA_REGISTRADA") == 0) {
        t.Cedente.Endereco.Rua = s(l, "ENDERECO_CEDENTE");
        t.Cedente.Endereco.Complemento = s(l, "COMPLEMENTO_CEDENTE");
    }

    // 14. Agency.
    const LinhaBoleto& a = c.agencia;
    conta.CodigoAgencia = s(a, "CODIGO_AGENCIA_DEFAULT");
    conta.DigitoAgencia = s(a, "DIGITO_AGENCIA_DEFAULT");
    conta.CodigoAgenciaCorrespondente = s(a, "CODIGO_AGENCIA_CORRESPONDENTE");
    conta.DigitoAgenciaCorrespondente = s(a, "DIGITO_AGENCIA_CORRESPONDENTE");
    conta.NumeroContaCorrespondente = s(a, "NUMERO_CONTA_CORRESPONDENTE");
    conta.DigitoContaCorrespondente = s(a, "DIGITO_CONTA_CORRESPONDENTE");
    conta.PostoAgencia = s(a, "POSTO_AGENCIA");
    r.V_PostoAgencia = s(a, "POSTO_AGENCIA");
    r.V_DadosAgenciaBoleto = QStringList{s(a, "CODIGO_AGENCIA_DEFAULT"),        s(a, "DIGITO_AGENCIA_DEFAULT"),
                                         s(a, "CODIGO_AGENCIA_CORRESPONDENTE"), s(a, "DIGITO_AGENCIA_CORRESPONDENTE"),
                                         s(a, "NUMERO_CONTA_CORRESPONDENTE"),   s(a, "DIGITO_CONTA_CORRESPONDENTE")}
                                 .join(QLatin1Char('|'));

    // 15. Document.
    t.DataDocumento = data(v(l, "DATA_EMISSAO"));
    t.NumeroDocumento = frame::NomeArquivoValido(s(l, "NUMERO_TITULO"));
    t.DataProcessamento = c.agora.isValid() ? c.agora : QDateTime::currentDateTime();
    t.NossoNumero = c.NumeroBoletoTitulo;

    // 16. Wallet.
    const bool metodoH = c.Metodo_Faturamento == QLatin1String("METODO_H");
    const int registrada = i(l, "COBRANCA_REGISTRADA");
    if (v(l, "CARTEIRA_IMPRESSAO").isNull()) {
        if (codigoBanco == 453)
            t.Carteira = QStringLiteral("CS-46");
        else if (codigoBanco == 422 && metodoH)
            t.Carteira = QStringLiteral("02");
        else if (codigoBanco == 399)
            t.Carteira = registrada == 1 ? QStringLiteral("CSB") : QStringLiteral("CNR");
        else if (codigoBanco == 741)
            t.Carteira = QStringLiteral("19");
        else
            t.Carteira = s(l, "CARTEIRA");
    } else if (codigoBanco == 741) {
        t.Carteira = QStringLiteral("19");
    } else if (codigoBanco == 399 && i(l, "TIPO_COBRANCA_CARTEIRA") == 0 && (registrada == 1 || registrada == 0)) {
        t.Carteira = registrada == 1 ? QStringLiteral("CSB") : QStringLiteral("CNR");
    } else {
        t.Carteira = s(l, "CARTEIRA_IMPRESSAO");
    }

    // 17-19. Amounts.
    const double valor = n(l, "VALOR");
    t.ValorDocumento = valor;
    if (c.OpcaoValor != 2) {
        const QString& m = c.Metodo_Faturamento;
        if (m == QLatin1String("METODO_C") || m == QLatin1String("METODO_H") || m == QLatin1String("METODO_E")) {
            t.ValorAbatimento = n(l, "VALOR_DESCONTO");
            if (m == QLatin1String("METODO_E"))
                t.DataAbatimento = data(v(l, "DATA_DESCONTO"));
        } else {
            t.DataDesconto = data(v(l, "DATA_DESCONTO"));
            t.ValorDesconto = n(l, "VALOR_DESCONTO");
        }
        t.ValorMoraJuros = moraDia(l, c.Calculo_Mora);
    }

    // 20-21. Observation.
    t.GeraObsevacaoPadraoVariaveis = 0;
    t.Instrucoes.clear();
    r.V_ObservacaoBoleto = c.observacaoBoleto.isNull() ? QString() : c.observacaoBoleto.toString();
    if (!c.observacaoBoleto.isNull()) {
        if (!correspondente320)
            t.Instrucoes << QStringLiteral("  ");
        t.GeraObsevacaoPadraoVariaveis = c.gerarObsPadraoVariaveis;
        r.observacao = CadeiaObservacao(c.observacaoBoleto.toString(), l, c.valores, c.gerarObsPadraoVariaveis,
                                        c.OpcaoValor, c.Calculo_Mora, r.estado);
        t.Instrucoes << r.observacao;
        r.observacaoPresente = true;
    }

    // 22. Species of the document.
    const QString especie = s(l, "ESPECIE_BOLETO").trimmed();
    if (especie == QLatin1String("DM"))
        t.EspecieDocumento = boleto::edDuplicataMercantil;
    else if (especie == QLatin1String("DMI"))
        t.EspecieDocumento = boleto::edDuplicataMercantialIndicacao;

    // 23. Lines by billing method.
    const QString multaTexto = format::FloatToStr(n(l, "MULTA"));
    if (c.Metodo_Faturamento == QLatin1String("METODO_B") && i(l, "EMPRESA_LOCAL") == 1) {
        t.Instrucoes << QStringLiteral("  ")
                     << (valor > 300 ? QStringLiteral("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO")
                                     : QStringLiteral("PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"))
                     << QStringLiteral("  ") << QStringLiteral("C.N.P.J./CEDENTE - ") + s(c.dadosCedente, "CGC")
                     << QStringLiteral("  ");
        if (!r.observacaoPresente)
            t.Instrucoes << QStringLiteral("  ") << QStringLiteral("  ");
        t.Instrucoes << QStringLiteral("(") + s(l, "CODIGO_CLIENTE_REPRESENTANTE") + QStringLiteral(") (NF: ")
                            + format::FloatToStr(n(l, "NOTA_SAIDA")) + QStringLiteral(")");
    } else if (c.Metodo_Faturamento == QLatin1String("METODO_E") && !r.observacaoPresente) {
        if (codigoBanco == 453) {
            t.EspecieDocumento = boleto::edFatura;
            if (c.OpcaoValor != 2)
                t.Instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multaTexto + QStringLiteral("%");
            t.Instrucoes << QStringLiteral("Sujeito a protesto apos 05 dias do vencimento");
        } else if (!correspondente320) {
            t.EspecieDocumento = boleto::edFatura;
            if (codigoBanco != 1) {
                if (c.OpcaoValor != 2)
                    t.Instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multaTexto + QStringLiteral("%");
                t.Instrucoes << QStringLiteral("***Ordem de pagamento nao quita o boleto***");
                if (r.estado.ObservacaoDiasProtesto == 0)
                    t.Instrucoes << QStringLiteral("Sujeito a protesto apos 03 dias do vencimento");
            }
        }
    } else if (metodoH && codigoBanco == 107) {
        t.EspecieDocumento = boleto::edFatura;
        if (c.OpcaoValor != 2)
            t.Instrucoes << QStringLiteral("Após o vencimento cobrar R$") + dinheiro(n(l, "MULTA") * valor)
                                + QStringLiteral(" diários, referentes a mora.");
        t.Instrucoes << QStringLiteral("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
    }
    if (c.OpcaoValor == 2)
        t.Instrucoes << QStringLiteral("ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.")
                     << QStringLiteral("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.");

    // 24. Payer.
    t.Sacado.Nome = s(l, "NOME_CLIENTE");
    if (s(l, "TIPO_INSCRICAO") == QLatin1String("F")) {
        t.Sacado.TipoInscricao = boleto::tiPessoaFisica;
        t.Sacado.NumeroCPFCGC = s(l, "CNPJ_CLIENTE");
    } else {
        t.Sacado.TipoInscricao = boleto::tiPessoaJuridica;
        t.Sacado.NumeroCPFCGC = frame::FormataNumero15(s(l, "CNPJ_CLIENTE"));
    }
    t.Sacado.Endereco.Rua = s(l, "ENDERECO");
    t.Sacado.Endereco.CEP = s(l, "CEP");
    t.Sacado.Endereco.Bairro = s(l, "BAIRRO");
    t.Sacado.Endereco.Cidade = s(l, "CIDADE");
    t.Sacado.Endereco.Estado = s(l, "UF");

    // 25-27. Abatement, guarantor, delivery receipt.
    t.DescontoAbatimento = (c.descontoAbatimentoBoleto == 1 && r.estado.ObservacaoValorAbatimento == 0)
        ? n(l, "DESCONTO_ABATIMENTO")
        : 0;
    if (!v(l, "BANCO_CORRESPONDENTE").isNull() || i(l, "IMPRIME_SACADOR_AVALISTA") == 1) {
        t.SacadoAvalista.Nome = s(l, "SACADOR_AVALISTA");
        t.SacadoAvalista.NumeroCPFCGC = FormataNumero14(s(l, "SACADOR_AVALISTA_CNPJ"));
    }
    if (c.temParametrosFinanceiro)
        t.ImprimeComprovanteEntrega = c.imprimeComprovanteEntrega == 1 ? boleto::aSim : boleto::aNao;

    // 28. What is stored with the PDF.
    r.localPagamento = t.LocalPagamento.left(70);
    r.linhas = OitoLinhasInstrucao(r.observacao, t.Instrucoes);
    return r;
}

void PreparaContaCobreBemX(boleto::ContaCorrente& conta, const LinhaBoleto& l, const LinhaBoleto& a,
                           const ContextoCobreBemX& c)
{
    const int codigoBanco = banco(v(l, "CODIGO_BANCO"));
    conta.CodigoBanco = (codigoBanco == 107 || codigoBanco == 741) ? QStringLiteral("237") : textoBanco(v(l, "CODIGO_BANCO"));
    conta.Carteira = v(l, "CARTEIRA_IMPRESSAO").isNull() ? s(l, "CARTEIRA") : s(l, "CARTEIRA_IMPRESSAO");
    conta.NomeCedente = s(l, "NOME_CEDENTE").isEmpty() ? s(l, "NOME_EMPRESA") : s(l, "NOME_CEDENTE");
    conta.CNPJCedente = s(l, "CNPJ");
    conta.CodigoAgencia = s(a, "CODIGO_AGENCIA_DEFAULT");
    if (!s(a, "DIGITO_AGENCIA_DEFAULT").trimmed().isEmpty())
        conta.CodigoAgencia += QStringLiteral("-") + s(a, "DIGITO_AGENCIA_DEFAULT");
    conta.NumeroContaCorrente = s(l, "CONTA_CORRENTE_DEFAULT") + QStringLiteral("-") + s(l, "DIGITO_CONTA_CORRENTE_DEFAULT");
    conta.CodigoCedente = s(l, "CODIGO_CEDENTE_FORMATADO").trimmed();
    conta.InicioNossoNumero = QStringLiteral("1");
    conta.FimNossoNumero = QStringLiteral("4");
    conta.ProximoNossoNumero = QStringLiteral("2");

    auto& email = conta.PadroesBoleto.PadroesBoletoEmail;
    email.SMTP.Servidor = QStringLiteral("localhost");
    email.SMTP.Porta = 25;
    email.SMTP.Usuario = c.smtpUsuario;
    email.SMTP.Senha = c.smtpSenha;
    email.URLImagensCodigoBarras = QStringLiteral("http://www.cobrebemx.com.br/imagenscbe/");
    email.URLLogotipo = QStringLiteral("http://www.cobrebemx.com.br/banners/BannerCBE.gif");
    email.PadroesEmail.Assunto = QStringLiteral("Boleto de Cobrança");
    email.PadroesEmail.EmailFrom.Endereco = s(l, "EMAIL_FINANCEIRO");
    email.PadroesEmail.EmailFrom.Nome = s(l, "NOME_EMPRESA");
    email.PadroesEmail.FormaEnvio = 0;

    QString caminho = c.caminhoImagens;
    if (!caminho.endsWith(QLatin1Char('\\')) && !caminho.endsWith(QLatin1Char('/')))
        caminho += QLatin1Char('/');
    auto& impresso = conta.PadroesBoleto.PadroesBoletoImpresso;
    impresso.CaminhoImagensCodigoBarras = caminho;
    impresso.ArquivoLogotipo = caminho + QStringLiteral("BannerCBX.gif");
    impresso.MargemSuperior = 3;
}

void PreparaTituloCobreBemX(boleto::ContaCorrente& conta, const LinhaBoleto& l, const ContextoCobreBemX& c)
{
    conta.DocumentosCobranca.Clear();
    auto& impresso = conta.PadroesBoleto.PadroesBoletoImpresso;
    if (!c.htmlBoleto.isEmpty()) {
        impresso.LayoutBoleto = QStringLiteral("PadraoReciboPersonalizado");
        impresso.HTMLReciboPersonalizado = c.htmlBoleto;
    } else {
        impresso.LayoutBoleto = QStringLiteral("CarnetReciboTopo");
    }
    boleto::CbxDocumentoCobranca& d = conta.DocumentosCobranca.Add();
    d.NumeroDocumento = frame::NomeArquivoValido(s(l, "NUMERO_DOCUMENTO"));
    d.NomeSacado = s(l, "NOME_CLIENTE");
    if (s(l, "TIPO_INSCRICAO") == QLatin1String("F"))
        d.CPFSacado = s(l, "CNPJ_CLIENTE");
    else
        d.CNPJSacado = s(l, "CNPJ_CLIENTE");
    d.EnderecoSacado = s(l, "ENDERECO");
    d.BairroSacado = s(l, "BAIRRO");
    d.CidadeSacado = s(l, "CIDADE");
    d.EstadoSacado = s(l, "UF");
    d.CepSacado = s(l, "CEP");
    const QString hoje = format::DateToStr(c.hoje.isValid() ? c.hoje : QDate::currentDate());
    d.DataDocumento = hoje;
    const QDate vencimento = data(v(l, "DATA_VENCIMENTO"));
    if (vencimento.isValid())
        d.DataVencimento = format::DateToStr(vencimento);
    d.DataProcessamento = hoje;
    d.ValorDocumento = n(l, "VALOR");
    // The charges go as the amounts the settlement charges, whatever the method: the
    // day's interest of the charges routine and the title's fine from the package.
    d.ValorJurosDiaAtraso = moraDia(l, c.Calculo_Mora);
    d.valorMultaAtraso = n(l, "VALOR_MULTA");
    d.ValorDesconto = (c.descontoAbatimentoBoleto == 1 && !c.observacaoTemAbatimento) ? n(l, "DESCONTO_ABATIMENTO") : 0;
    d.ValorOutrosAcrescimos = 0;
    d.PadroesBoleto.Demonstrativo.clear();
    d.PadroesBoleto.InstrucoesCaixa = c.observacao;
    boleto::CbxEnderecoEmail& e = d.EnderecosEmailSacado.Add();
    e.Nome = d.NomeSacado;
    d.ControleProcessamentoDocumento = {};
    d.NossoNumero = c.NumeroBoletoTitulo;
    if (!d.NossoNumero.isEmpty() && d.NossoNumero.size() < conta.MascaraNossoNumero() + 1)
        d.CalculaDacNossoNumero = true;
}

} // namespace talvo::finance

namespace talvo::finance {

BoletoPreenchido PreencheTituloLaser(TgbTitulo& t, const LinhaBoleto& l, const ContextoBoleto& c, VarianteLaser variante)
{
    const bool geracao = variante == VarianteLaser::Geracao;
    BoletoPreenchido r;
    const int codigoBanco = banco(v(l, "CODIGO_BANCO"));
    auto& conta = t.Cedente.ContaBancaria;

    t.LocalPagamento = v(l, "LOCAL_PAGAMENTO").isNull()
        ? (codigoBanco == 341 ? QStringLiteral("APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ") : s(l, "CIDADE"))
        : s(l, "LOCAL_PAGAMENTO");
    if (geracao)
        t.Cedente.LinhaDigitavelRecibPagador = i(l, "LINHA_DIGITAVEL_RECIB_PAGADOR");
    t.DataVencimento = data(v(l, "DATA_VENCIMENTO"));
    t.DataJuliana = s(l, "VENCIMENTO_JULIANO");
    t.Parcela = i(l, "PARCELA");
    t.TipoIdentificadorBoleto = i(l, "TIPO_IDENTIFICADOR_BOLETO");
    t.CobrancaRegistrada = i(l, "COBRANCA_REGISTRADA");

    conta.Banco.Codigo = (codigoBanco == 107 || codigoBanco == 741) ? QStringLiteral("237") : textoBanco(v(l, "CODIGO_BANCO"));

    t.Cedente.Nome = s(l, "NOME_CEDENTE").isEmpty() ? s(c.dadosCedente, "CEDENTE") : s(l, "NOME_CEDENTE");
    if (i(l, "IMPRIME_ENDERECO_CEDENTE") == 1)
        t.Cedente.EnderecoCedente = s(l, "ENDERECO_CEDENTE");
    t.Cedente.CodigoCedente = format::FormatFloat(QStringLiteral("000000000"), comoNumero(v(l, "CODIGO_CEDENTE")));
    t.Cedente.DigitoCodigoCedente = s(l, "DIGITO_CEDENTE");
    t.Cedente.IdentificacaoEmpresa = s(l, "IDENTIFICACAO_EMPRESA_COBRANCA");
    t.Cedente.CodigoConvenio = s(l, "CODIGO_EMPRESA_BANCO");
    if (geracao) {
        t.Cedente.CodigoEmpresaBanco = s(l, "CODIGO_EMPRESA_BANCO");
        if (codigoBanco == 246 || codigoBanco == 643)
            t.Cedente.CodigoConvenio = s(l, "CODIGO_CONVENIO_PAGAMENTO");
    }

    conta.NumeroConta = s(l, "CONTA_CORRENTE_DEFAULT");
    conta.DigitoConta = s(l, "DIGITO_CONTA_CORRENTE_DEFAULT");
    conta.TipoConta = s(l, "TIPO_CONTA");
    conta.BancoCorrespondente = textoBanco(v(l, "BANCO_CORRESPONDENTE"));
    conta.UsoBanco = s(l, "USO_BANCO_COBRANCA");
    conta.ImprimirDigitoBoleto = i(l, "IMPRIME_DIGITO_VERIFICADOR");
    conta.CIP = s(l, "CIP");
    if (geracao) {
        conta.NossoNumeroRegraPadrao = i(l, "NOSSO_NUMERO_REGRA_PADRAO");
        conta.BoletoResponsabilidade = s(l, "BOLETO_RESPONSABILIDADE").isEmpty() ? QStringLiteral("B")
                                                                                 : s(l, "BOLETO_RESPONSABILIDADE");
    }
    t.AceiteDocumento = s(l, "ACEITE_COBRANCA") == QLatin1String("S") ? boleto::adSim : boleto::adNao;
    if (codigoBanco == 453) {
        const QString id = s(l, "IDENTIFICACAO_EMPRESA_COBRANCA");
        conta.TipoContrato = id.mid(4, 2);
        conta.NumeroContrato = id.mid(6, 7);
        conta.DigitoContrato = id.mid(13, 1);
    }

    const bool correspondente320 = conta.BancoCorrespondente == QLatin1String("320");
    if (correspondente320) {
        t.Cedente.RazaoSocial = s(c.dadosCedente, "CEDENTE");
        t.Cedente.NumeroCPFCGC = frame::FormataNumero15(s(c.dadosCedente, "CGC"));
        t.Cedente.Endereco.Rua = s(c.dadosCedente, "ENDERECO");
        t.Cedente.Endereco.CEP = s(c.dadosCedente, "CEP");
        t.Cedente.Endereco.Bairro = s(c.dadosCedente, "BAIRRO");
        t.Cedente.Endereco.Cidade = s(c.dadosCedente, "CIDADE");
        t.Cedente.Endereco.Estado = s(c.dadosCedente, "UF");
    }
    if (conta.Banco.Codigo == QLatin1String("399") && i(l, "COBRANCA_REGISTRADA") == 0) {
        t.Cedente.Endereco.Rua = s(l, "ENDERECO_CEDENTE");
        t.Cedente.Endereco.Complemento = s(l, "COMPLEMENTO_CEDENTE");
    }

    const LinhaBoleto& a = c.agencia;
    conta.CodigoAgencia = s(a, "CODIGO_AGENCIA_DEFAULT");
    conta.DigitoAgencia = s(a, "DIGITO_AGENCIA_DEFAULT");
    conta.CodigoAgenciaCorrespondente = s(a, "CODIGO_AGENCIA_CORRESPONDENTE");
    conta.DigitoAgenciaCorrespondente = s(a, "DIGITO_AGENCIA_CORRESPONDENTE");
    conta.NumeroContaCorrespondente = s(a, "NUMERO_CONTA_CORRESPONDENTE");
    conta.DigitoContaCorrespondente = s(a, "DIGITO_CONTA_CORRESPONDENTE");
    if (geracao)
        conta.PostoAgencia = s(a, "POSTO_AGENCIA");

    t.DataDocumento = data(v(l, "DATA_EMISSAO"));
    t.NumeroDocumento = geracao ? frame::NomeArquivoValido(s(l, "NUMERO_TITULO")) : s(l, "NUMERO_TITULO");
    t.DataProcessamento = c.agora.isValid() ? c.agora : QDateTime::currentDateTime();
    t.NossoNumero = c.NumeroBoletoTitulo;

    const bool metodoH = c.Metodo_Faturamento == QLatin1String("METODO_H");
    const int registrada = i(l, "COBRANCA_REGISTRADA");
    const int tipoCarteira = i(l, "TIPO_COBRANCA_CARTEIRA");
    if (v(l, "CARTEIRA_IMPRESSAO").isNull()) {
        if (codigoBanco == 453)
            t.Carteira = QStringLiteral("CS-46");
        else if (codigoBanco == 422 && metodoH)
            t.Carteira = QStringLiteral("02");
        else if (codigoBanco == 399)
            t.Carteira = registrada != 1 ? QStringLiteral("CNR") : QStringLiteral("CSB");
        else if (codigoBanco == 741)
            t.Carteira = QStringLiteral("19");
        else
            t.Carteira = s(l, "CARTEIRA");
    } else if (codigoBanco == 741) {
        t.Carteira = QStringLiteral("19");
    } else if (codigoBanco == 399 && registrada == 1 && tipoCarteira == 0) {
        t.Carteira = QStringLiteral("CSB");
    } else if (codigoBanco == 399 && registrada == 0 && tipoCarteira == 0) {
        t.Carteira = QStringLiteral("CNR");
    } else {
        t.Carteira = s(l, "CARTEIRA_IMPRESSAO");
    }

    const double valor = n(l, "VALOR");
    t.ValorDocumento = valor;
    const QString& m = c.Metodo_Faturamento;
    if (m == QLatin1String("METODO_C") || m == QLatin1String("METODO_H") || m == QLatin1String("METODO_E")) {
        t.ValorAbatimento = n(l, "VALOR_DESCONTO");
        if (m == QLatin1String("METODO_E"))
            t.DataAbatimento = data(v(l, "DATA_DESCONTO"));
    } else {
        t.DataDesconto = data(v(l, "DATA_DESCONTO"));
        t.ValorDesconto = n(l, "VALOR_DESCONTO");
    }
    t.ValorMoraJuros = moraDia(l, c.Calculo_Mora);

    const QString especie = s(l, "ESPECIE_BOLETO").trimmed();
    if (especie == QLatin1String("DM"))
        t.EspecieDocumento = boleto::edDuplicataMercantil;
    else if (especie == QLatin1String("DMI"))
        t.EspecieDocumento = boleto::edDuplicataMercantialIndicacao;

    t.Sacado.Nome = s(l, "NOME_CLIENTE");
    const bool fisica = s(l, "TIPO_INSCRICAO") == QLatin1String("F");
    t.Sacado.TipoInscricao = fisica ? boleto::tiPessoaFisica : boleto::tiPessoaJuridica;
    t.Sacado.NumeroCPFCGC = (geracao && fisica) ? s(l, "CNPJ_CLIENTE") : frame::FormataNumero15(s(l, "CNPJ_CLIENTE"));
    t.Sacado.Endereco.Rua = s(l, "ENDERECO");
    t.Sacado.Endereco.CEP = s(l, "CEP");
    t.Sacado.Endereco.Bairro = s(l, "BAIRRO");
    t.Sacado.Endereco.Cidade = s(l, "CIDADE");
    t.Sacado.Endereco.Estado = s(l, "UF");

    if (!v(l, "BANCO_CORRESPONDENTE").isNull() || i(l, "IMPRIME_SACADOR_AVALISTA") == 1) {
        t.SacadoAvalista.Nome = s(l, "SACADOR_AVALISTA");
        t.SacadoAvalista.NumeroCPFCGC = geracao ? FormataNumero14(s(l, "SACADOR_AVALISTA_CNPJ"))
                                                : frame::FormataNumero15(s(l, "CNPJ"));
    }
    if (c.temParametrosFinanceiro)
        t.ImprimeComprovanteEntrega = c.imprimeComprovanteEntrega == 1 ? boleto::aSim : boleto::aNao;

    // Observation, then the lines of the billing method.
    t.Instrucoes.clear();
    t.GeraObsevacaoPadraoVariaveis = 0;
    r.V_ObservacaoBoleto = c.observacaoBoleto.isNull() ? QString() : c.observacaoBoleto.toString();
    if (!c.observacaoBoleto.isNull()) {
        if (!correspondente320)
            t.Instrucoes << QStringLiteral("  ");
        if (geracao)
            t.GeraObsevacaoPadraoVariaveis = c.gerarObsPadraoVariaveis;
        r.observacao = geracao ? CadeiaObservacao(c.observacaoBoleto.toString(), l, c.valores,
                                                  c.gerarObsPadraoVariaveis, 0, c.Calculo_Mora, r.estado)
                               : CadeiaObservacao(c.observacaoBoleto.toString(), l, c.valores, 0, 0, c.Calculo_Mora,
                                                  r.estado, CadeiaJanela::Antiga);
        t.Instrucoes << r.observacao;
        r.observacaoPresente = true;
    }
    t.DescontoAbatimento = (c.descontoAbatimentoBoleto == 1 && !(geracao && r.estado.ObservacaoValorAbatimento != 0))
        ? n(l, "DESCONTO_ABATIMENTO")
        : 0;

    const QString multaTexto = format::FloatToStr(n(l, "MULTA"));
    if (m == QLatin1String("METODO_B") && i(l, "EMPRESA_LOCAL") == 1) {
        if (!geracao)
            t.Instrucoes << QStringLiteral("  ")
                         << (valor > 300 ? QStringLiteral("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO")
                                         : QStringLiteral("PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"))
                         << QStringLiteral("  ");
        t.Instrucoes << QStringLiteral("C.N.P.J./CEDENTE - ") + s(c.dadosCedente, "CGC") << QStringLiteral("  ");
        if (!r.observacaoPresente)
            t.Instrucoes << QStringLiteral("  ") << QStringLiteral("  ");
        t.Instrucoes << QStringLiteral("(") + s(l, "CODIGO_CLIENTE_REPRESENTANTE") + QStringLiteral(") (NF: ")
                            + format::FloatToStr(n(l, "NOTA_SAIDA")) + QStringLiteral(")");
    } else if (m != QLatin1String("METODO_E") || r.observacaoPresente) {
        if (metodoH && codigoBanco == 107) {
            t.EspecieDocumento = boleto::edFatura;
            t.Instrucoes << QStringLiteral("Após o vencimento cobrar R$") + dinheiro(n(l, "MULTA") * valor)
                                + QStringLiteral(" diários, referentes a mora.")
                         << QStringLiteral("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
        }
    } else if (codigoBanco == 453) {
        t.EspecieDocumento = boleto::edFatura;
        t.Instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multaTexto + QStringLiteral("%")
                     << QStringLiteral("Sujeito a protesto apos 05 dias do vencimento");
    } else if (!correspondente320) {
        t.EspecieDocumento = boleto::edFatura;
        t.Instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multaTexto + QStringLiteral("%");
        // The state is this title's own: an earlier title's observation never drops the line.
        if (!geracao || r.estado.ObservacaoDiasProtesto == 0)
            t.Instrucoes << QStringLiteral("Sujeito a protesto apos 03 dias do vencimento");
        t.Instrucoes << QStringLiteral("***Ordem de pagamento nao quita o boleto***");
    }

    r.localPagamento = t.LocalPagamento;
    r.linhas = t.Instrucoes;
    return r;
}

} // namespace talvo::finance
