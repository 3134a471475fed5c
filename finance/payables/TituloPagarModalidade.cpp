/*
 * Builds the statements for TITULO_PAGAR_MODALIDADE and holds the rules for one of its rows. A
 * single column list feeds both insert and update. The rules reach the row through
 * RegistroModalidade, so the same code works on a dataset or on a plain map. The check before
 * saving calls the document, Pix and bill rules in a fixed order and stops at the first refusal,
 * but it also corrects fields on the way, and those changes stay in the row even when a later step
 * refuses it. Separate functions work out the title's wallet value and fill a new row.
 */
#include "finance/payables/TituloPagarModalidade.h"

#include "frame/CheckDocumento.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/format/Numbers.h"

#include <QDate>
#include <QDateTime>

#include <cmath>

namespace talvo::finance::payables {

// The key must stay first: sqlAlteraModalidade skips index 0 to keep it out of the SET list. The
// names also serve as parameter names, so a column added here needs a value in both insert and
// update.
const QStringList& ColunasTituloModalidade()
{
    // The pieces form one string that is split at spaces. A piece that lost its final space would
    // merge two names, and a space after the last name would add an empty column.
    static const QStringList colunas = QStringLiteral(
        "ID_TITULO_PAGAR_MODALIDADE SEQUENCIAL_TITULO_PAGAR VALOR MODALIDADE_PAGAMENTO RAZAO_SOCIAL_FAVORECIDO "
        "TIPO_PESSOA_FAVORECIDO CNPJ_CPF_FAVORECIDO CODIGO_BANCO_FORNECEDOR CODIGO_AGENCIA_FORNECEDOR "
        "DIGITO_AGENCIA_FORNECEDOR CONTA_CORRENTE_FORNECEDOR DIGITO_CONTA_FORNECEDOR TIPO_DOCUMENTO CAMPO_LIVRE "
        "FINALIDADE_DOC TIPO_CONTA INSTRUCAO CARTEIRA VALOR_DOCUMENTO FATOR_VENCIMENTO CODIGO_BANCO "
        "CODIGO_EMPRESA_LOCAL DIGITO_CODIGO_BARRA NOSSO_NUMERO HORA_CONSULTA_SALDO CODIGO_BANCO_MODALIDADE "
        "CODIGO_COMPENSACAO ID_PARAMETRO_PAGAMENTO_INSS DESCRICAO_MODALIDADE TIPO_CONTRIBUINTE ID_CONTRIBUINTE "
        "NOME_CONTRIBUINTE CODIGO_RECEITA_TRIBUTO NUMERO_REFERENCIA_TRIBUTO CODIGO_DIVIDA_ATIVA INSCRICAO_ESTADUAL "
        "NUMERO_PARCELA_NOTIFICACAO EXERCICIO RENAVAM UNIDADE_FEDERATIVA CODIGO_MUNICIPIO PLACA "
        "VALOR_RECEITA_BRUTA_ACUMULADA PAGAMENTO_FGTS ID_FGTS NUMERO_LACRE_CONECT_SOCIAL DIGITO_LACRE_CONECT_SOCIAL "
        "CODIGO_FILIAL LINHA_DIGITAVEL_BOLETO CODIGO_BARRA_BOLETO ID_TIPO_CODBAR VALOR_HONORARIO CODIGO_INDICE "
        "VALOR_OUTRAS_ENTIDADES NOVO_RENAVAM CODIGO_RASTREAMENTO RECONHECIMENTO_DIVIDA CODIGO_MOTIVO_ALEGACAO MOEDA "
        "DATA_VENCIMENTO_BOLETO DATA_PAGAMENTO_BOLETO RAZAO_SOCIAL_PAGADOR TIPO_PESSOA_PAGADOR CNPJ_CPF_PAGADOR "
        "RAZAO_SOCIAL_SACADOR TIPO_PESSOA_SACADOR CNPJ_CPF_SACADOR TIPO_CHAVE CHAVE_PIX PIX_QRCODE "
        "INDICATIVO_FORMA_PAGAMENTO COMP_TIPO_SERVICO FINALIDADE_TED")
                                         .split(u' ');
    return colunas;
}

namespace {

// Sum of VALOR of the title's rows that have an electronic-payment item returned as
// `retorno`: a row counts once per such item.
QString somaPorRetorno(const char* retorno)
{
    // The subselect refers to M, so it fits just in a statement that gives TITULO_PAGAR_MODALIDADE
    // that alias. The same holds for kSomaLancada.
    return QStringLiteral("       (SELECT NVL(SUM(X.VALOR), 0) FROM TALVO_FIN.TITULO_PAGAR_MODALIDADE X, "
                          "TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO I WHERE X.SEQUENCIAL_TITULO_PAGAR = "
                          "M.SEQUENCIAL_TITULO_PAGAR AND I.ID_TITULO_PAGAR_MODALIDADE = X.ID_TITULO_PAGAR_MODALIDADE "
                          "AND I.RETORNO = '%1')")
        .arg(QLatin1String(retorno));
}

const QString kSomaLancada = QStringLiteral(
    "(SELECT NVL(SUM(X.VALOR), 0) FROM TALVO_FIN.TITULO_PAGAR_MODALIDADE X WHERE X.SEQUENCIAL_TITULO_PAGAR = "
    "M.SEQUENCIAL_TITULO_PAGAR)");

} // namespace

QStringList sqlTituloModalidade()
{
    QStringList s{QStringLiteral("SELECT /*PRG #4044*/")};
    // Favoured-party bank data comes from the row, else from the supplier, else from the
    // supplier's registered account. TO_CHAR makes NVL work in text, so a registered agency or
    // account need not convert to a number. The resolved columns share names with columns of M.*,
    // which follows them. The typeable line is cut into four blocks of 12, from positions 1, 13,
    // 25 and 37. ROWNUM = 1 limits the account to one, so that join cannot multiply the rows.
    s << QStringLiteral("       NVL(M.CODIGO_BANCO_FORNECEDOR, NVL(F.CODIGO_BANCO, CCE.CODIGO_BANCO)) CODIGO_BANCO_FORNECEDOR,")
      << QStringLiteral("       NVL(TO_CHAR(M.CODIGO_AGENCIA_FORNECEDOR), NVL(F.CODIGO_AGENCIA, CCE.AGENCIA)) "
                        "CODIGO_AGENCIA_FORNECEDOR,")
      << QStringLiteral("       NVL(M.DIGITO_AGENCIA_FORNECEDOR, NVL(F.DIGITO_AGENCIA, CCE.DIGITO_AGENCIA)) "
                        "DIGITO_AGENCIA_FORNECEDOR,")
      << QStringLiteral("       NVL(TO_CHAR(M.CONTA_CORRENTE_FORNECEDOR), NVL(F.CONTA_CORRENTE_FORNECEDOR, CCE.CONTA)) "
                        "CONTA_CORRENTE_FORNECEDOR,")
      << QStringLiteral("       NVL(M.DIGITO_CONTA_FORNECEDOR, NVL(F.DIGITO_CONTA_CORRENTE, CCE.DIGITO_CONTA)) "
                        "DIGITO_CONTA_FORNECEDOR,")
      << QStringLiteral("       NVL(M.TIPO_PESSOA_FAVORECIDO, F.TIPO_PESSOA) TIPO_PESSOA_FAVORECIDO,")
      << QStringLiteral("       NVL(M.TIPO_CHAVE, F.TIPO_CHAVE) TIPO_CHAVE, NVL(M.CHAVE_PIX, F.CHAVE_PIX) CHAVE_PIX,")
      << QStringLiteral("       B.NOME BANCO_CREDITO, BM.NOME BANCO_MODALIDADE, BM.LEIAUTE_PAGFOR,")
      << QStringLiteral("       P.CODIGO CODIGO_PARAMETRO_PAG_INSS, SUBSTR(P.DESCRICAO, 1, 250) DESCRICAO_PARAMETRO_PAG_INSS,")
      << somaPorRetorno("O") + QStringLiteral(" VALOR_TOTAL_LIQUIDADO,")
      << somaPorRetorno("R") + QStringLiteral(" VALOR_TOTAL_REJEITADO,")
      << QStringLiteral("       ") + kSomaLancada + QStringLiteral(" VALOR_TOTAL_LANCADO,")
      << QStringLiteral("       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 1, 12) LINHA_DIGITAVEL_BLOCO1,")
      << QStringLiteral("       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 13, 12) LINHA_DIGITAVEL_BLOCO2,")
      << QStringLiteral("       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 25, 12) LINHA_DIGITAVEL_BLOCO3,")
      << QStringLiteral("       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 37, 12) LINHA_DIGITAVEL_BLOCO4,")
      << QStringLiteral("       M.*")
      << QStringLiteral("  FROM TALVO_FIN.TITULO_PAGAR_MODALIDADE M, TALVO_FIN.TITULO_PAGAR PAG, TALVO_MAT.FORNECEDOR F,")
      // The supplier's first active registered account.
      << QStringLiteral("       (SELECT C.* FROM TALVO_FIN.CONTA_CORRENTE_ENTIDADE C, TALVO_FIN.TITULO_PAGAR T, "
                        "TALVO_MAT.FORNECEDOR FC")
      << QStringLiteral("         WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")
      << QStringLiteral("           AND FC.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR")
      << QStringLiteral("           AND C.ID_ENTIDADE = FC.ID_ENTIDADE AND C.ATIVA = 1 AND ROWNUM = 1) CCE,")
      << QStringLiteral("       TALVO_FIN.BANCO B, TALVO_FIN.BANCO BM, TALVO_RH.PARAMETRO_PAGAMENTO_INSS P")
      << QStringLiteral(" WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")
      << QStringLiteral("   AND PAG.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR")
      << QStringLiteral("   AND F.CODIGO_FORNECEDOR (+) = PAG.CODIGO_FORNECEDOR")
      << QStringLiteral("   AND CCE.ID_ENTIDADE (+) = F.ID_ENTIDADE")
      << QStringLiteral("   AND B.CODIGO_BANCO (+) = M.CODIGO_BANCO_FORNECEDOR")
      << QStringLiteral("   AND BM.CODIGO_BANCO (+) = M.CODIGO_BANCO_MODALIDADE")
      << QStringLiteral("   AND P.ID_PARAMETRO_PAGAMENTO_INSS (+) = M.ID_PARAMETRO_PAGAMENTO_INSS")
      << QStringLiteral(" ORDER BY M.ID_TITULO_PAGAR_MODALIDADE");
    return s;
}

QStringList sqlTotalModalidade()
{
    // VALOR_TOTAL is what was posted less what was returned as rejected: 500 posted with 200
    // rejected gives 300. EXISTS counts a settled row once even if several payments point to it.
    // The figures repeat on each row of the title, and a title without rows returns nothing.
    return {QStringLiteral("SELECT /*PRG #4044*/"),
            QStringLiteral("       ") + kSomaLancada + QStringLiteral(" -"),
            somaPorRetorno("R") + QStringLiteral(" VALOR_TOTAL,"),
            QStringLiteral("       (SELECT NVL(SUM(X.VALOR), 0) FROM TALVO_FIN.TITULO_PAGAR_MODALIDADE X"),
            QStringLiteral("         WHERE X.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR"),
            QStringLiteral("           AND EXISTS (SELECT 1 FROM TALVO_FIN.PAGAMENTO_TITULO PT"),
            QStringLiteral("                        WHERE PT.ID_TITULO_PAGAR_MODALIDADE = X.ID_TITULO_PAGAR_MODALIDADE)) "
                           "VALOR_MODALIDADE_BAIXADA"),
            QStringLiteral("  FROM TALVO_FIN.TITULO_PAGAR_MODALIDADE M"),
            QStringLiteral(" WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")};
}

QStringList sqlInsereModalidade()
{
    // Columns and parameters are built from the same list, which keeps the two in the same order.
    const QStringList& c = ColunasTituloModalidade();
    QStringList p;
    for (const QString& n : c)
        p << QLatin1Char(':') + n;
    return {QStringLiteral("insert /*PRG #4044*/ into TALVO_FIN.TITULO_PAGAR_MODALIDADE"),
            QStringLiteral("  (") + c.join(QStringLiteral(", ")) + QLatin1Char(')'), QStringLiteral("values"),
            QStringLiteral("  (") + p.join(QStringLiteral(", ")) + QLatin1Char(')')};
}

QStringList sqlAlteraModalidade()
{
    QStringList s{QStringLiteral("update /*PRG #4044*/ TALVO_FIN.TITULO_PAGAR_MODALIDADE")};
    const QStringList& c = ColunasTituloModalidade();
    // Starts at 1 to leave the key out. The first line carries "set" and the last has no comma; i
    // = 1 gives "set SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,".
    for (qsizetype i = 1; i < c.size(); ++i)
        s << QStringLiteral("%1 %2 = :%2%3")
                 .arg(i == 1 ? QStringLiteral("   set") : QStringLiteral("      "), c[i],
                      i + 1 < c.size() ? QStringLiteral(",") : QString());
    // The key has a parameter name of its own, so binding by column name alone does not fill it.
    s << QStringLiteral(" where ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE");
    return s;
}

QStringList sqlExcluiModalidade()
{
    return {QStringLiteral("delete /*PRG #4044*/ from TALVO_FIN.TITULO_PAGAR_MODALIDADE"),
            QStringLiteral(" where ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE")};
}

// ---- the row ----

QString RegistroModalidade::texto(const QString& campo) const
{
    const QVariant v = valor(campo);
    if (v.isNull() || !v.isValid())
        return QString();
    // Whole doubles become plain digits, so a code held as 45.0 compares equal to "45" and a long
    // account number gets no exponent. Below 1e15 a double holds whole numbers exactly and fits
    // qlonglong.
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        if (d == std::floor(d) && std::fabs(d) < 1e15)
            return QString::number(qlonglong(d));
    }
    return v.toString();
}

// Nothing is trimmed and zero is a value: a field holding "0" or a single space does not count as
// empty.
bool RegistroModalidade::vazio(const QString& campo) const
{
    return texto(campo).isEmpty();
}

double RegistroModalidade::numero(const QString& campo) const
{
    const QVariant v = valor(campo);
    if (v.isNull() || !v.isValid())
        return 0;
    // Text that is no number reads as 0, like a null field, so callers cannot tell a missing bank
    // code from 0.
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0;
}

QVariant RegistroDataSet::valor(const QString& campo) const
{
    return d_.FieldByName(campo)->Value();
}

void RegistroDataSet::define(const QString& campo, const QVariant& valor)
{
    d_.FieldByName(campo)->SetValue(valor);
}

// Keys are put in upper case because the rules name fields in mixed case, such as "tipo_conta" and
// "CNPJ_CPF_FAVORECIDO". Of two keys differing just in case, the one met last wins.
RegistroMapa::RegistroMapa(const QVariantMap& campos)
{
    for (auto it = campos.begin(); it != campos.end(); ++it)
        campos_.insert(it.key().toUpper(), it.value());
}

QVariant RegistroMapa::valor(const QString& campo) const
{
    // A field that was not given comes back as an invalid QVariant, which texto reads as empty and
    // numero as 0.
    return campos_.value(campo.toUpper());
}

void RegistroMapa::define(const QString& campo, const QVariant& valor)
{
    campos_.insert(campo.toUpper(), valor);
}

// Lets "1" and "01" match the same code. Empty or non-numeric text gives -1, which is in none of
// the lists of forms below.
int CodigoComoNumero(const QString& codigo)
{
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    return ok ? n : -1;
}

// ---- checks ----

namespace {

const QString kModalidade = QStringLiteral("MODALIDADE_PAGAMENTO");

// Differs from erro in the flag and in that it can name the control to focus; either one stops the
// check before saving.
RecusaModalidade aviso(const QString& texto, RecusaModalidade::Foco foco = RecusaModalidade::Foco::Nenhum)
{
    return {texto, false, foco};
}

RecusaModalidade erro(const QString& texto)
{
    return {texto, true, RecusaModalidade::Foco::Nenhum};
}

bool umDe(int n, std::initializer_list<int> lista)
{
    return std::find(lista.begin(), lista.end(), n) != lista.end();
}

// Compares the text exactly, so "1" does not match "01", unlike the overload above when fed by
// CodigoComoNumero.
bool umDe(const QString& s, std::initializer_list<const char*> lista)
{
    return std::any_of(lista.begin(), lista.end(), [&](const char* c) { return s == QLatin1String(c); });
}

bool entre(int n, int de, int ate)
{
    return n >= de && n <= ate;
}

// The Pix form of the account type.
void tipoContaDoisDigitos(RegistroModalidade& r)
{
    // Values other than "1" and "2", "01" among them, are left alone, so a second call changes
    // nothing.
    const QString t = r.texto(QStringLiteral("tipo_conta"));
    if (t == QLatin1String("1"))
        r.define(QStringLiteral("tipo_conta"), QStringLiteral("01"));
    else if (t == QLatin1String("2"))
        r.define(QStringLiteral("tipo_conta"), QStringLiteral("02"));
}

double doisDecimais(double v)
{
    // Going through the text rounds both sides the same way, so amounts that show the same cents
    // can be compared with !=.
    return format::StrToFloat(format::FormatFloat(QStringLiteral("0.00"), v));
}

// A date left empty or at the zero of the calendar.
bool dataVazia(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return true;
    // A value that is no date counts as empty when it reads as the number 0, which includes text
    // that is neither date nor number.
    const QDateTime d = v.toDateTime();
    if (!d.isValid())
        return v.toDouble() == 0;
    return d.date() == QDate(1899, 12, 30);
}

// The check-digit routine takes up to seven digits; anything else is refused before it.
bool cabeNoDigito7(const QString& numero)
{
    // Spaces are ignored and an empty text passes: "12 345" is accepted, "12345678" and "123-4"
    // are not. The range test admits the digits 0 to 9, whereas QChar::isDigit would also take
    // digits of other scripts.
    QString s = numero;
    s.remove(u' ');
    if (s.size() > 7)
        return false;
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

// No value means no objection, the convention of the rules below as well.
ResultadoModalidade ValidaDocumentoFavorecido(const RegistroModalidade& r, bool validarCnpjCpf)
{
    if (!validarCnpjCpf)
        return std::nullopt;
    const QString documento = r.texto(QStringLiteral("CNPJ_CPF_FAVORECIDO")).trimmed();
    // With neither name nor document there is no favoured party to check; a name without a
    // document goes on and is refused.
    if (r.texto(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).trimmed().isEmpty() && documento.isEmpty())
        return std::nullopt;
    // A person type other than "J", an empty one included, is checked as a CPF.
    if (r.texto(QStringLiteral("TIPO_PESSOA_FAVORECIDO")) == QLatin1String("J")) {
        if (!frame::CNPJValido(documento) || documento.isEmpty())
            return erro(QStringLiteral("CNPJ do Favorecido inválido !"));
    } else if (!frame::CPFValido(documento) || documento.isEmpty()) {
        return erro(QStringLiteral("CPF do Favorecido inválido !"));
    }
    return std::nullopt;
}

ResultadoModalidade RegrasChavePix(RegistroModalidade& r, bool comTipoConta)
{
    // comTipoConta makes the account type a required field; the save check passes true for bank
    // 237 and false for 341.
    const QString tipo = r.texto(QStringLiteral("tipo_chave"));
    const QString chave = r.texto(QStringLiteral("chave_pix"));
    if (!tipo.isEmpty() && chave.isEmpty())
        return aviso(QStringLiteral("O tipo de chave está marcado, necessário informar a chave pix."));
    // The two-digit form is written before the format checks here, but after them when
    // comTipoConta is set. A refused key therefore leaves the account type already changed in the
    // first case and untouched in the second.
    if (!comTipoConta)
        tipoContaDoisDigitos(r);
    if (tipo == QLatin1String("02") && !chave.contains(u'@'))
        return erro(QStringLiteral("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."));
    // Only the length after trimming is tested, not the characters.
    if (tipo == QLatin1String("03") && chave.trimmed().size() != 14 && chave.trimmed().size() != 11)
        return erro(QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."));
    if (comTipoConta)
        tipoContaDoisDigitos(r);
    // The first test caught a type without a key; a key without a type, or both missing, is caught
    // here.
    if (comTipoConta) {
        if (r.vazio(QStringLiteral("tipo_chave")) || r.vazio(QStringLiteral("chave_pix"))
            || r.vazio(QStringLiteral("tipo_conta")) || r.vazio(QStringLiteral("finalidade_doc")))
            return aviso(QStringLiteral("Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são "
                                        "obrigatórios para a modalidade 45.\r\nFavor Verificar!"));
    } else if (r.vazio(QStringLiteral("tipo_chave")) || r.vazio(QStringLiteral("chave_pix"))
               || r.vazio(QStringLiteral("finalidade_doc"))) {
        return aviso(QStringLiteral("Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a "
                                    "modalidade 45.\r\nFavor Verificar!"));
    }
    return std::nullopt;
}

ResultadoModalidade RegrasPixQrCode(RegistroModalidade& r, bool comTipoConta)
{
    // Written ahead of the required-field test, so the account type changes even when the row is
    // then refused.
    tipoContaDoisDigitos(r);
    if (comTipoConta) {
        if (r.vazio(QStringLiteral("pix_qrcode")) || r.vazio(QStringLiteral("tipo_conta"))
            || r.vazio(QStringLiteral("finalidade_doc")))
            return aviso(QStringLiteral("Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios "
                                        "para a modalidade 47.\r\nFavor Verificar!"));
    } else if (r.vazio(QStringLiteral("pix_qrcode")) || r.vazio(QStringLiteral("finalidade_doc"))) {
        return aviso(QStringLiteral("Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade "
                                    "47.\r\nFavor Verificar!"));
    }
    return std::nullopt;
}

ResultadoModalidade RegrasBoletoModalidade(const RegistroModalidade& r)
{
    // The fields are tested one at a time, so the user is told of the first one missing.
    if (r.vazio(QStringLiteral("CODIGO_BARRA_BOLETO")))
        return erro(QStringLiteral(
            "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."));
    if (dataVazia(r.valor(QStringLiteral("DATA_VENCIMENTO_BOLETO"))))
        return erro(QStringLiteral(
            "Atenção! É obrigatório o preenchimento da data vencimento Por favor verique."));
    if (dataVazia(r.valor(QStringLiteral("DATA_PAGAMENTO_BOLETO"))))
        return erro(QStringLiteral(
            "Atenção! É obrigatório o preenchimento da data pagamento Por favor verique."));
    return std::nullopt;
}

ResultadoModalidade ValidaModalidadeAntesGravar(RegistroModalidade& r, const ContextoGravacaoModalidade& c)
{
    // A missing bank becomes -1, which matches no case of the switch. It is refused at step 6,
    // after the amounts, so a wrong value is reported before a missing bank.
    const bool semBanco = r.vazio(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    const int banco = semBanco ? -1 : int(r.numero(QStringLiteral("CODIGO_BANCO_MODALIDADE")));
    const QString forma = r.texto(kModalidade);
    const int formaNumero = CodigoComoNumero(forma);
    // The document check is wrapped to run just where a bank's rules ask for it, not up front.
    const auto documento = [&]() { return ValidaDocumentoFavorecido(r, c.validarCnpjCpf); };

    // 1. Pix and favoured party by paying bank.
    ResultadoModalidade res;
    switch (banco) {
    case 237:
        // For this bank the Pix rules come before the document, and the document is checked for
        // every form that passes them. Bank 341 has the opposite order.
        if (formaNumero == 45)
            res = RegrasChavePix(r, true);
        else if (formaNumero == 47)
            res = RegrasPixQrCode(r, true);
        if (!res)
            res = documento();
        break;
    case 399:
        // The exemption goes by FINALIDADE_DOC here, not by the payment form as with the banks
        // below.
        if (CodigoComoNumero(r.texto(QStringLiteral("FINALIDADE_DOC"))) != 22)
            res = documento();
        break;
    case 1:
        // The listed forms are exempt from the document check. An empty form is -1, not in the
        // list, and so is checked.
        if (!umDe(formaNumero, {11, 16, 17, 18, 21, 22, 23, 24}))
            res = documento();
        break;
    case 275:
        if (!umDe(formaNumero, {16, 17, 18}) && !entre(formaNumero, 22, 27))
            res = documento();
        break;
    case 409:
        if (!umDe(formaNumero, {5, 6, 7}))
            res = documento();
        break;
    case 341:
        if (!entre(formaNumero, 16, 19) && !umDe(formaNumero, {22, 25, 27, 28}))
            res = documento();
        // The form is compared as text, and just when the document raised no refusal, so that one
        // is not overwritten.
        if (!res && forma == QLatin1String("45"))
            res = RegrasChavePix(r, false);
        else if (!res && forma == QLatin1String("47"))
            res = RegrasPixQrCode(r, false);
        break;
    default:
        break;
    }
    if (res)
        return res;

    // 2. The bar-code field grid of the editor.
    if (c.copiaCamposBoleto)
        c.copiaCamposBoleto();

    // 3. Not more than the title's net value.
    double total = c.valorTotal - c.valorModalidadeBaixada;
    // An edited row is already in valorTotal, so only its change is added. With 1000 posted, 200
    // settled and a row going from 300 to 450, total is 800 + 150 = 950, which is refused for a
    // net value of 900.
    total += r.numero(QStringLiteral("valor")) - (c.inserindo ? 0 : c.valorAntigo);
    // Both sides are rounded to cents, so floating-point residue cannot refuse a total equal to
    // the net value.
    if (std::nearbyint(c.valorLiquido * 100) / 100 < std::nearbyint(total * 100) / 100)
        return aviso(QStringLiteral("O valor a pagar não pode ser maior que o valor do título!"),
                     RecusaModalidade::Foco::DBEdit1);

    // 4. The slip's value is one of the title's values.
    const int bancoFavorecido = int(r.numero(QStringLiteral("codigo_banco_fornecedor")));
    // A favoured bank of 33 skips this comparison altogether.
    if (bancoFavorecido != 33) {
        const double documentoValor = doisDecimais(r.numero(QStringLiteral("valor_documento")));
        // A slip value of 0 means none was given. Otherwise it must equal the title's value, its
        // open amount or its updated amount, to the cent.
        if (documentoValor > 0 && documentoValor != doisDecimais(c.valor)
            && documentoValor != doisDecimais(c.valorAberto) && documentoValor != doisDecimais(c.valorAtualizado))
            return aviso(QStringLiteral("Atenção! O valor aberto do título é diferente do valor contido na linha "
                                        "digitável do Boleto. Verifique!"),
                         RecusaModalidade::Foco::DBComboBox1);
    }

    // 5. Bradesco accounts carry digits the system computes.
    if (bancoFavorecido == 237 && forma == QLatin1String("31")) {
        const QString conta = r.texto(QStringLiteral("conta_corrente_fornecedor"));
        // Dots and hyphens would fail the digit test as well; testing them first gives the user a
        // more exact message.
        if (conta.contains(u'.') || conta.contains(u'-'))
            return aviso(QStringLiteral("Atenção! A Conta Corrente informada(") + conta
                         + QStringLiteral(") possui caracteres especiais. Verifique o cadastro de Entidades!"));
        const QString agencia = r.texto(QStringLiteral("codigo_agencia_fornecedor"));
        if (!cabeNoDigito7(agencia))
            return aviso(QStringLiteral("Atenção! A Agência informada(") + agencia
                         + QStringLiteral(") deve ter até 7 dígitos, somente números. Verifique o cadastro de "
                                          "Entidades!"));
        if (!cabeNoDigito7(conta))
            return aviso(QStringLiteral("Atenção! A Conta Corrente informada(") + conta
                         + QStringLiteral(") deve ter até 7 dígitos, somente números. Verifique o cadastro de "
                                          "Entidades!"));
        // Any digits typed by the user are replaced. Both are written after both numbers have
        // passed, so a refusal does not leave one new digit beside an old one.
        r.define(QStringLiteral("digito_agencia_fornecedor"), frame::DigitoVerificador7(agencia));
        r.define(QStringLiteral("digito_conta_fornecedor"), frame::DigitoVerificador7(conta));
    }

    // 6. The paying bank.
    if (semBanco)
        return erro(QStringLiteral("É necessário informar o Banco! "));

    // 7. Forms that pay only within one bank, or only between banks.
    if (banco == 399) {
        // A missing favoured bank reads as 0, which differs from 399: it is refused here, but
        // passes the next test for forms between different banks.
        if (umDe(forma, {"01", "02", "05", "07", "34", "30"}) && bancoFavorecido != banco)
            return aviso(
                QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"));
        if (umDe(forma, {"03", "31"}) && bancoFavorecido == banco)
            return aviso(QStringLiteral(
                "Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes"));
    } else if (banco == 409 && umDe(forma, {"02", "03", "04"}) && bancoFavorecido != 409) {
        return aviso(QStringLiteral(
            "Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!."));
    }

    // 8. Santander keeps a bar code only on the forms that pay by it.
    if (banco == 33 && !umDe(forma, {"11", "30", "31"}))
        r.limpa(QStringLiteral("CODIGO_BARRA_BOLETO"));

    // 9, 10. The slip's bank, the bill rules and what tribute data a form keeps.
    if (banco == 237 && c.leiautePagfor == QLatin1String("CNAB 240")) {
        // Only an empty field is filled; a slip's bank already in the row is kept.
        if (r.vazio(QStringLiteral("CODIGO_BANCO")))
            r.define(QStringLiteral("CODIGO_BANCO"), double(banco));
        if (forma == QLatin1String("11"))
            if (auto b = RegrasBoletoModalidade(r))
                return b;
    }
    if (banco == 756) {
        // This bank has no case in the switch above, so its document check happens here, after the
        // amounts.
        if (auto d = documento())
            return d;
        if (r.vazio(QStringLiteral("CODIGO_BANCO")))
            r.define(QStringLiteral("CODIGO_BANCO"), double(banco));
        if (forma == QLatin1String("11"))
            if (auto b = RegrasBoletoModalidade(r))
                return b;
        // Forms other than "16" lose their tribute reference and INSS parameter, so that data left
        // from an earlier choice of form is not stored.
        if (forma != QLatin1String("16"))
            for (const char* campo : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS",
                                      "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"})
                r.limpa(QString::fromLatin1(campo));
    }
    // The row is accepted, with the fields filled, cleared or recomputed above.
    return std::nullopt;
}

CarteiraModalidade ApuraCarteiraModalidade(const SituacaoModalidades& s)
{
    CarteiraModalidade c;
    // Net value 1000 with 200 settled outside the modalities leaves aberto 800; with 500 posted
    // and 100 of it rejected, restante is 800 - 400 = 400. Rejected rows free their amount for a
    // new one.
    const double aberto = s.valorLiquido - s.baixadoSemModalidade;
    const double restante = aberto - (s.totalLancado - s.totalRejeitado);
    c.adicionaHabilitado = restante > 0;
    c.favorecidoHabilitado = !s.temLinhas;
    // The two enabled flags are set before this exit, so they hold for a closed title too; only
    // the wallet value is left alone.
    if (!s.tituloAberto)
        return c;
    // Without rows the wallet takes the whole open amount, even when that is 0. With rows it takes
    // the rest, and is left alone once nothing is open. max keeps an overpaid title from giving a
    // negative wallet.
    if (!s.temLinhas) {
        c.atualizaTitulo = true;
        c.valorCarteira = std::max(aberto, 0.0);
    } else if (aberto > 0) {
        c.atualizaTitulo = true;
        c.valorCarteira = std::max(restante, 0.0);
    }
    return c;
}

void AplicaPadroesNovaModalidade(RegistroModalidade& r, const PadroesNovaModalidade& p)
{
    r.define(QStringLiteral("Id_Titulo_Pagar_Modalidade"), p.id);
    r.define(QStringLiteral("Sequencial_Titulo_Pagar"), p.sequencialTitulo);
    // The code and the description on the next line belong together and must be changed as a pair.
    r.define(QStringLiteral("Modalidade_Pagamento"), QStringLiteral("01"));
    r.define(QStringLiteral("Descricao_Modalidade"), QStringLiteral("Crédito Conta Corrente"));
    r.define(QStringLiteral("valor_receita_bruta_acumulada"), 0.0);
    r.define(QStringLiteral("pagamento_fgts"), 0.0);
    r.define(QStringLiteral("valor_outras_entidades"), 0.0);
    r.define(QStringLiteral("codigo_indice"), 1.0);
    // Proposes what is still to be posted: 1000 updated, with 600 posted of which 100 is settled,
    // gives 500. The check before saving subtracts the settled part in the same way.
    r.define(QStringLiteral("valor"), p.valorAtualizado - (p.valorTotal - p.valorModalidadeBaixada));
    // A supplier account type other than "2", or none, becomes "1". The one-digit form is stored
    // here; the Pix rules turn it into "01" or "02".
    r.define(QStringLiteral("tipo_conta"),
             p.tipoContaFornecedor.toString() == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1"));
}

} // namespace talvo::finance::payables
