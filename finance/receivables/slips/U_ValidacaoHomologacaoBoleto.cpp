#include "finance/receivables/slips/U_ValidacaoHomologacaoBoleto.h"

#include "finance/receivables/slips/U_EdocImpressaoBoleto.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Rotinas.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"

namespace talvo::finance {

namespace {

struct Posicao {
    const char* coluna; // column of the laser statement; empty when it comes from elsewhere
    const char* legenda;
};

// Positions 42 to 53 are read from the parameters and the window's values.
const Posicao kPosicoes[] = {
    {"NUMERO_DOCUMENTO_BOLETO", "Número Documento"},
    {"IMPRESSAO_VENCIMENTO_FAT", "Impressão Vencimento"},
    {"COMPLEMENTO_CEDENTE", "Complemento Cedente"},
    {"VALOR_MINIMO_BOLETO", "Valor Mínimo Boleto"},
    {"NAO_EMITE_BOLETO_FATURAMENTO", "Não Imprimir/Enviar Boleto no Faturamento"},
    {"TAXA_ADICIONAL", "Taxa Adicional"},
    {"PERCENTUAL_MORA_DIARIA", "Mora Diária"},
    {"LOCAL_PAGAMENTO", "Local Pagamento"},
    {"CARTEIRA", "Carteira"},
    {"CARTEIRA_IMPRESSAO", "Carteira Boleto"},
    {"ESPECIE_BOLETO", "Espécie Boleto"},
    {"NOME_CEDENTE", "Nome Cedente"},
    {"IMPRIME_ENDERECO_CEDENTE", "Imprime Endereço Cedente"},
    {"ENDERECO_CEDENTE", "Endereço Cedente"},
    {"IMPRIME_SACADOR_AVALISTA", "Imprime Sacador Avalista"},
    {"USO_BANCO_COBRANCA", "Uso Banco"},
    {"IMPRIME_DIGITO_VERIFICADOR", "Imprime Dígito Verificador"},
    {"NOSSO_NUMERO_REGRA_PADRAO", "Seguir Regra Padrão para o Nosso Número"},
    {"ACEITE_COBRANCA", "Aceite"},
    {"CODIGO_CEDENTE_FORMATADO", "Código Cedente Formatado"},
    {"CODIGO_CEDENTE", "Código Cedente"},
    {"DIGITO_CEDENTE", "Dígito Cedente"},
    {"CODIGO_EMPRESA_BANCO", "Código Empresa Banco"},
    {"IDENTIFICACAO_EMPRESA_COBRANCA", "Identificação Empresa"},
    {"SEQ_CONTA_CORRENTE_DEFAULT", "Sequencial Conta Corrente Default"},
    {"CONTA_CORRENTE_DEFAULT", "Conta Corrente Default"},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "Dígito Conta Corrente Default"},
    {"TIPO_CONTA", "Tipo Conta"},
    {"MULTA", "Multa"},
    {"TIPO_IDENTIFICADOR_BOLETO", "Tipo Identificador Boleto"},
    {"COBRANCA_REGISTRADA", "Cobrança Registrada"},
    {"TIPO_COBRANCA_CARTEIRA", "Tipo Cobrança"},
    {"CIP", "CIP"},
    {"BOLETO_RESPONSABILIDADE", "Responsabilidade Boleto"},
    {"DIAS_PROTESTO", "Dias Protesto"},
    {"CODIGO_CONVENIO_PAGAMENTO", "Convênio Pagamento"},
    {"LINHA_DIGITAVEL_RECIB_PAGADOR", "Imprime Linha Digitável no Recibo do Pagador"},
    {"OPERACAO_DAYCOVAL", "Operação DAYCOVAL"},
    {"CODIGO_CEDENTE_DAYCOVAL", "Código Cedente DAYCOVAL"},
    {"DIGITO_CEDENTE_DAYCOVAL", "Dígito Cedente DAYCOVAL"},
    {"NOME_BENEFICIARIO", "Nome Beneficiário"},
    {"", "Imprime Comprovante Entrega"},
    {"", "Observação"},
    {"", "Posto Agência"},
    {"SEQ_CONTA_CORRESPONDENTE", "Conta Correspondente"},
    {"BANCO_CORRESPONDENTE", "Banco Correspondente"},
    {"", "Agencia Default"},
    {"", "Dígito Agência Default"},
    {"", "Agência Correspondente"},
    {"", "Dígito Agência Correspondente"},
    {"", "Conta Correspondente"},
    {"", "Dígito Conta Correspondente"},
    {"", "Desconto Abatimento Boleto"},
    {"NOSSO_NUMERO_INI", "Início Faixa"},
    {"NOSSO_NUMERO_FIM", "Fim Faixa"},
    {"PREFIXO_BOLETO", "Prefixo/Código Convenio"},
    {"QUANTIDADE_RESTA_MSG", "Quantidade para Aviso"},
    {"FLAG_MENSAGEM", "Exibir Aviso de Término da Faixa"},
};

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");
const QString kErro = QStringLiteral(".:: Erro ::.");

QString valor(const db::DataSet& d, const char* coluna)
{
    if (!d.Active() || d.IsEmpty())
        return QString();
    const db::Field* f = d.FieldByName(QString::fromLatin1(coluna));
    return f->IsNull() ? QString() : f->AsString();
}

QString versao(const THomologacaoBoleto& r)
{
    const QString v = r.Versao_chave_boleto.trimmed();
    return v.isEmpty() || v == QLatin1String("0") ? QStringLiteral("1") : v;
}

QStringList posicoes(QString chave)
{
    chave.remove(u'\r');
    chave.remove(u'\n');
    return chave.split(u'|');
}

} // namespace

THomologacaoBoleto& HomologacaoBoletoAtual()
{
    static THomologacaoBoleto r;
    return r;
}

const QStringList& CamposChaveHomologacao()
{
    static const QStringList campos = [] {
        QStringList l;
        for (const Posicao& p : kPosicoes)
            l << QString::fromUtf8(p.legenda);
        return l;
    }();
    return campos;
}

QString MontaChaveHomologacaoBoleto(const db::DataSet& laser, const db::DataSet& parametrosFinanceiro,
                                    const db::DataSet& parametros, const QString& observacao,
                                    const QString& postoAgencia, const QString& dadosAgencia)
{
    QStringList pecas;
    for (int i = 0; i < 41; ++i)
        // The minimum slip value is a sales parameter; the laser row does not carry it.
        pecas << (i == 3 ? valor(parametros, "VALOR_MINIMO_BOLETO") : valor(laser, kPosicoes[i].coluna));
    pecas << valor(parametrosFinanceiro, "IMPRIME_COMPROVANTE_ENTREGA") << observacao << postoAgencia
          << valor(laser, "SEQ_CONTA_CORRESPONDENTE") << valor(laser, "BANCO_CORRESPONDENTE")
          // Already the six agency values joined by "|".
          << dadosAgencia << valor(parametros, "DESCONTO_ABATIMENTO_BOLETO");
    for (int i = 53; i < 58; ++i)
        pecas << valor(laser, kPosicoes[i].coluna);
    return pecas.join(u'|');
}

void LimpaHomologacaoBoleto()
{
    HomologacaoBoletoAtual() = THomologacaoBoleto{};
}

void CarregaHomologacaoBoleto(THomologacaoBoleto& registro, double conta, double especie)
{
    LimpaHomologacaoBoleto();
    registro = THomologacaoBoleto{};
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({"select hb.id_homologacao_boleto", "     , hb.homologado", "     , hb.chave_boleto",
                      "     , hb.data_chave_boleto", "     , hb.usuario_chave_boleto", "     , hb.versao_chave_boleto",
                      "     , hb.id_especie_cobranca", "     , hb.sequencial_conta_corrente", "     , cc.nome descricao_conta",
                      "  from talvo_fin.homologacao_boleto hb", "  left join talvo_fin.conta_corrente cc",
                      "    on cc.sequencial_conta_corrente = hb.sequencial_conta_corrente",
                      " where hb.id_especie_cobranca       = :id_especie_cobranca ",
                      "   and hb.sequencial_conta_corrente = :sequencial_conta_corrente "});
    q.ParamByName(QStringLiteral("id_especie_cobranca"))->SetAsFloat(especie);
    q.ParamByName(QStringLiteral("sequencial_conta_corrente"))->SetAsFloat(conta);
    q.Open();
    if (q.IsEmpty())
        return;
    auto texto = [&q](const char* c) { return q.FieldByName(QString::fromLatin1(c))->AsString(); };
    registro.Id_homologacao_boleto = q.FieldByName(QStringLiteral("id_homologacao_boleto"))->AsFloat();
    registro.Homologado = q.FieldByName(QStringLiteral("homologado"))->Value();
    registro.Chave_boleto = texto("chave_boleto");
    registro.Data_chave_boleto = texto("data_chave_boleto");
    registro.Usuario_chave_boleto = texto("usuario_chave_boleto");
    registro.Versao_chave_boleto = texto("versao_chave_boleto");
    registro.Descricao_conta = texto("descricao_conta");
    registro.Id_especie_cobranca = q.FieldByName(QStringLiteral("id_especie_cobranca"))->AsFloat();
    registro.sequencial_conta_corrente = q.FieldByName(QStringLiteral("sequencial_conta_corrente"))->AsFloat();
}

void ExcluiDivergenciasHomologacao()
{
    // The table is private to each session, so this empties only this user's list.
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().Add(QStringLiteral("delete talvo_fin.divergencia_homologacao_boleto "));
    q.ExecSQL();
}

bool QuantidadeDivergenciasHomologacao()
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({"select count(1)qtde ", "  from talvo_fin.divergencia_homologacao_boleto "});
    q.Open();
    return q.FieldByName(QStringLiteral("qtde"))->AsInteger() > 0;
}

void InsereDivergenciaHomologacao(const QString& campo, const QString& antigo, const QString& novo)
{
    const THomologacaoBoleto& r = HomologacaoBoletoAtual();
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({"insert into talvo_fin.divergencia_homologacao_boleto(sequencial_conta_corrente ",
                      "     , id_especie_cobranca, sequencial_titulo_receber, campo_alterado, valor_antigo, valor_novo)",
                      "values (:sequencial_conta_corrente, :id_especie_cobranca, :sequencial_titulo_receber",
                      "     , :campo_alterado, :valor_antigo, :valor_novo)"});
    q.ParamByName(QStringLiteral("sequencial_conta_corrente"))->SetAsFloat(r.sequencial_conta_corrente);
    q.ParamByName(QStringLiteral("id_especie_cobranca"))->SetAsFloat(r.Id_especie_cobranca);
    q.ParamByName(QStringLiteral("sequencial_titulo_receber"))->SetAsFloat(r.Sequencial_titulo_receber);
    q.ParamByName(QStringLiteral("campo_alterado"))->SetAsString(campo);
    q.ParamByName(QStringLiteral("valor_antigo"))->SetAsString(antigo);
    q.ParamByName(QStringLiteral("valor_novo"))->SetAsString(novo);
    q.ExecSQL();
}

void VerificaCamposChaveHomologacao(const QStringList& antigos, const QStringList& novos)
{
    if (antigos.size() != novos.size()) {
        InsereDivergenciaHomologacao(QStringLiteral("ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE"),
                                     QString::number(antigos.size() - 1), QString::number(novos.size() - 1));
        ui::MessageBox(QStringLiteral("Houve Alteração na quantidade de registro que compõem a chave de homologação!"),
                       kErro, ui::MB_OK | ui::MB_ICONWARNING);
        return;
    }
    const QStringList& campos = CamposChaveHomologacao();
    for (int i = 0; i < campos.size() && i < novos.size(); ++i)
        if (antigos[i] != novos[i])
            InsereDivergenciaHomologacao(campos[i], antigos[i], novos[i]);
}

void ComparaChaveHomologacaoBoleto(const QString& chaveAtual)
{
    const THomologacaoBoleto& r = HomologacaoBoletoAtual();
    const QString gravada =
        r.Chave_boleto.isEmpty() ? QString() : frame::EmbaralhaTexto(QStringLiteral("D"), r.Chave_boleto, QString());
    if (versao(r) == QLatin1String("1"))
        VerificaCamposChaveHomologacao(posicoes(gravada), posicoes(chaveAtual));
}

void GravaChaveHomologacaoBoleto(const QString& chaveEmbaralhada)
{
    const THomologacaoBoleto& r = HomologacaoBoletoAtual();
    bool numero = false;
    const int v = versao(r).toInt(&numero);
    db::Query agora;
    agora.SetDatabase(&frame::Data_Base());
    agora.SQL().setLines({"select sysdate agora, user usuario from dual"});
    agora.Open();
    const QVariant momento = agora.FieldByName(QStringLiteral("agora"))->Value();

    db::Query u;
    u.SetDatabase(&frame::Data_Base());
    u.SQL().setLines({"update talvo_fin.homologacao_boleto", "   set chave_boleto         = :chave_boleto",
                      "     , data_chave_boleto    = :data_chave_boleto", "     , usuario_chave_boleto = user",
                      "     , versao_chave_boleto  = :versao_chave_boleto",
                      "     , homologado           = nvl(homologado, 0)",
                      " where id_homologacao_boleto = :id_homologacao_boleto"});
    u.ParamByName(QStringLiteral("chave_boleto"))->SetAsString(chaveEmbaralhada);
    u.ParamByName(QStringLiteral("data_chave_boleto"))->SetValue(momento);
    u.ParamByName(QStringLiteral("versao_chave_boleto"))->SetAsInteger(numero ? v : 1);
    u.ParamByName(QStringLiteral("id_homologacao_boleto"))->SetAsFloat(r.Id_homologacao_boleto);
    u.ExecSQL();

    db::Query h;
    h.SetDatabase(&frame::Data_Base());
    h.SQL().setLines({"insert into talvo_fin.historico_homologacao", "  (id_historico_homologacao, sequencial_conta_corrente,",
                      "   id_especie_cobranca, tipo, sequencial_titulo_receber, usuario, data)",
                      "values (talvo_fin.sq_historico_homologacao.nextval, :sequencial_conta_corrente,",
                      "   :id_especie_cobranca, 'B', :sequencial_titulo_receber, user, :data)"});
    h.ParamByName(QStringLiteral("sequencial_conta_corrente"))->SetAsFloat(r.sequencial_conta_corrente);
    h.ParamByName(QStringLiteral("id_especie_cobranca"))->SetAsFloat(r.Id_especie_cobranca);
    h.ParamByName(QStringLiteral("sequencial_titulo_receber"))->SetAsFloat(r.Sequencial_titulo_receber);
    h.ParamByName(QStringLiteral("data"))->SetValue(momento);
    h.ExecSQL();
}

void ValidaHomologacaoBoletoTitulo(TF_eDocImpressaoBoleto& janela)
{
    struct Limpa {
        ~Limpa() { LimpaHomologacaoBoleto(); }
    } limpa;
    const db::Query& laser = *janela.Q_Impressao_Boleto_Laser;
    if (!laser.Active() || laser.IsEmpty() || laser.Eof()) {
        LimpaHomologacaoBoleto();
        return;
    }
    ExcluiDivergenciasHomologacao();
    LimpaHomologacaoBoleto();
    const db::Field* correspondente = laser.FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"));
    const double conta = correspondente->IsNull()
        ? laser.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT"))->AsFloat()
        : correspondente->AsFloat();
    const double especie = laser.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->AsFloat();
    THomologacaoBoleto& r = HomologacaoBoletoAtual();
    THomologacaoBoleto lido;
    CarregaHomologacaoBoleto(lido, conta, especie);
    if (lido.Id_homologacao_boleto == 0)
        return;
    r = lido;
    r.Sequencial_titulo_receber = laser.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsFloat();
    r.Versao_chave_boleto = versao(r);

    QString chave;
    if (r.Versao_chave_boleto == QLatin1String("1"))
        chave = MontaChaveHomologacaoBoleto(laser, *janela.Q_ParametrosFinanceiro, *janela.Q_Parametros,
                                            janela.V_ObservacaoBoleto, janela.V_PostoAgencia,
                                            janela.V_DadosAgenciaBoleto);
    const QString embaralhada = chave.isEmpty() ? QString() : frame::EmbaralhaTexto(QStringLiteral("E"), chave, QString());

    const QString homologado = r.Homologado.isNull() ? QString() : r.Homologado.toString();
    if (homologado != QLatin1String("0") && !homologado.isEmpty()) {
        ComparaChaveHomologacaoBoleto(chave);
    } else {
        GravaChaveHomologacaoBoleto(embaralhada);
        ui::MessageBox(QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!"), kAdvertencia,
                       ui::MB_OK | ui::MB_ICONWARNING);
    }
}

void InstalaHomologacaoBoleto()
{
    HomologacaoBoleto& h = Homologacao();
    h.ValidaHomologacaoBoletoTitulo = [](TF_eDocImpressaoBoleto& janela) { ValidaHomologacaoBoletoTitulo(janela); };
    h.QuantidadeDivergenciasHomologacao = [] { return QuantidadeDivergenciasHomologacao(); };
}

} // namespace talvo::finance
