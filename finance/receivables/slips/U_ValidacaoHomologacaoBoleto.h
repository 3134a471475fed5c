#pragma once
// The homologation check of a title's bank-slip configuration: while an account and
// collection species are being tested with the bank every slip records the
// configuration's fingerprint; once homologated every slip is compared with it and
// each changed field becomes a row of the divergence list.

#include <QString>
#include <QStringList>
#include <QVariant>

namespace talvo::db {
class DataSet;
}

namespace talvo::finance {

class TF_eDocImpressaoBoleto;

struct THomologacaoBoleto {
    double Id_homologacao_boleto = 0; // 0: no row
    QVariant Homologado;
    QString Chave_boleto; // as stored (scrambled)
    QString Data_chave_boleto;
    QString Usuario_chave_boleto;
    QString Versao_chave_boleto;
    QString Descricao_conta;
    double Sequencial_titulo_receber = 0;
    double Id_especie_cobranca = 0;
    double sequencial_conta_corrente = 0;
};

// The unit's record, cleared before and after each check.
THomologacaoBoleto& HomologacaoBoletoAtual();

// The captions of the fingerprint's 58 positions, in order.
const QStringList& CamposChaveHomologacao();

void ValidaHomologacaoBoletoTitulo(TF_eDocImpressaoBoleto& janela);
QString MontaChaveHomologacaoBoleto(const db::DataSet& laser, const db::DataSet& parametrosFinanceiro,
                                    const db::DataSet& parametros, const QString& observacao,
                                    const QString& postoAgencia, const QString& dadosAgencia);
void CarregaHomologacaoBoleto(THomologacaoBoleto& registro, double conta, double especie);
void LimpaHomologacaoBoleto();
void ExcluiDivergenciasHomologacao();
bool QuantidadeDivergenciasHomologacao();
void ComparaChaveHomologacaoBoleto(const QString& chaveAtual);
void VerificaCamposChaveHomologacao(const QStringList& antigos, const QStringList& novos);
void InsereDivergenciaHomologacao(const QString& campo, const QString& antigo, const QString& novo);
void GravaChaveHomologacaoBoleto(const QString& chaveEmbaralhada);

// Puts the check into the generation window's hook.
void InstalaHomologacaoBoleto();

} // namespace talvo::finance
