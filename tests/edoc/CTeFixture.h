#pragma once
// A fresh emulated server per test with one company's CT-e 8601 (a normal 4.00 CT-e paid by
// a fifth party), its parties, documents, components, cargo, vehicle and driver, and another
// company's CT-e 8690 that no statement may read.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/U_eDocCTe.h"
#include "edoc/U_eDocCTeTX2.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/fiscalkit/KitError.h"
#include "platform/plsql/Block.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace talvo::edoc::teste_cte {

using namespace talvo;
using namespace talvo::edoc;

inline const QString Chave = QStringLiteral("35261112345678000195570010000004561876543216");

class CTeTX2 : public ::testing::Test {
protected:
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        // the schema is applied once per process; each case starts from a copy of it
        static const QString modelo = [] {
            const QString arquivo = QString::fromStdString(talvo::test::tempDir()) + QStringLiteral("/cte_tx2_modelo.db");
            QFile::remove(arquivo);
            db::Database d;
            d.SetDatabaseName(QStringLiteral("Data_Base_Modelo"));
            d.Params() << QStringLiteral("SERVER NAME=") + arquivo << QStringLiteral("USER NAME=VENDAS");
            d.Open();
            database::applySchema(d.connection());
            d.Close();
            return arquivo;
        }();
        static int n = 0;
        const QString arquivo = QString::fromStdString(talvo::test::tempDir()) + QStringLiteral("/cte_tx2_%1.db").arg(++n);
        db.reset();
        QFile::remove(arquivo);
        QFile::copy(modelo, arquivo);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + arquivo << QStringLiteral("USER NAME=VENDAS");
        db->Open();
        // 8601: a normal 4.00 CT-e paid by a fifth party (4); 8690 another company's, never read
        for (const QString& sql : {
                 QStringLiteral("INSERT INTO talvo_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (1, 'SAO PAULO', 'SP', 3550308)"),
                 QStringLiteral("INSERT INTO talvo_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (2, 'RIO DE JANEIRO', 'RJ', 3304557)"),
                 QStringLiteral("INSERT INTO talvo_mat.estado (uf, nome, fuso_horario) VALUES ('SP', 'SAO PAULO', '-03:00')"),
                 QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome, cpf_cnpj, rg_inscricao, endereco, numero, bairro, cep, id_cidade, uf, fone) VALUES (1, 'TRANSPORTES EXEMPLO LTDA', '12.345.678/0001-95', '111.222.333.444', 'RODOVIA SP 310', 'KM 5', 'DISTRITO INDUSTRIAL', '01001-000', 1, 'SP', '(11) 3333-4444')"),
                 QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome, cpf_cnpj, rg_inscricao, endereco, numero, bairro, cep, id_cidade, uf, fone, e_mail) VALUES (2, 'FRIGORIFICO EXEMPLO LTDA', '23.456.789/0001-95', '222333444555', 'AV DAS INDUSTRIAS', '500', 'VILA OPERARIA', '02002-000', 1, 'SP', '(11) 2222-3333', 'expedicao@frigo.example')"),
                 QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome, cpf_cnpj, rg_inscricao, endereco, numero, bairro, cep, id_cidade, uf) VALUES (3, 'DEPOSITO CENTRAL', '34567890000130', '333444555666', 'RUA B', '20', 'CENTRO', '01002000', 1, 'SP')"),
                 QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome, cpf_cnpj, rg_inscricao, endereco, numero, bairro, cep, id_cidade, uf) VALUES (5, 'MERCADO E CIA', '98765432000198', '12345678', 'AV. BRASIL', '1000', 'CENTRO', '20040-002', 2, 'RJ')"),
                 QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome, cpf_cnpj, rg_inscricao, endereco, numero, bairro, cep, id_cidade, uf, fone, e_mail, nao_contribuinte_icms) VALUES (6, 'JOAO PAGADOR', '123.456.789-09', 'isento', 'RUA A', '10', 'CENTRO', '20040-002', 2, 'RJ', '21999998888', 'joao@pagador.example', 1)"),
                 QStringLiteral("INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (1, 6, 'FA', 'financeiro@pagador.example')"),
                 QStringLiteral("INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (2, 6, 'CO', 'comercial@pagador.example')"),
                 QStringLiteral("INSERT INTO talvo_nfe.parametros (codigo_empresa, identificacao_ambiente_nfe, regime_tributario, cnpj_resp_tecnico, contato_resp_tecnico, email_resp_tecnico, fone_resp_tecnico, envia_hash_resp_tecnico, id_csrt_resp_tecnico, codigo_csrt_resp_tecnico) VALUES (1, 1, 3, '99888777000100', 'SUPORTE TALVO', 'suporte@talvo.example', '1140045000', 0, '001', 'G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO')"),
                 QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, versao_modal, numero_documento, serie, data_emissao, chave_acesso, tipo_cte, tipo_servico, forma_emissao, cfop, cfop_descricao, inicio_id_cidade, fim_id_cidade, tomador_papel, tomador_id_entidade, emitente_id_entidade, remetente_id_entidade, destinatario_id_entidade, valor_prestacao_servico_total, icms_situacao, icms_base_calculo, icms_aliquota, icms_valor, valor_total_carga, produto_predominante, rntrc, observacoes_gerais, remetente_razao_social, situacao) "
                                "VALUES (8601, 1, '4.00', 456, '1', TO_DATE('2026-11-10 10:00:00', 'YYYY-MM-DD HH24:MI:SS'), '35261112345678000195570010000004561876543216', 0, 0, 1, 6353, 'PRESTACAO DE SERVICO DE TRANSPORTE', 1, 2, 4, 6, 1, 2, 5, 350, '00', 350, 12, 42, 1500, 'CARNE BOVINA', '12345678', 'CARGA REFRIGERADA', 'FRIGORIFICO EXEMPLO LTDA', 'D')"),
                 QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, versao_modal, numero_documento, chave_acesso, tipo_cte, situacao) VALUES (8690, 2, '4.00', 999, '35261112345678000195570010000009991876543210', 0, 'D')"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_documento (id_cte_documento, id_cte, modelo_documento, nfe_chave_acesso) VALUES (1, 8601, 55, '35261123456789000195550010000012341876543215')"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_documento (id_cte_documento, id_cte, modelo_documento, nfe_chave_acesso) VALUES (2, 8690, 55, '35261123456789000195550010000099991876543214')"),
                 QStringLiteral("INSERT INTO talvo_mat.material (codigo_material, nome) VALUES (901, 'FRETE PESO VALOR EXCEDENTE')"),
                 QStringLiteral("INSERT INTO talvo_mat.material (codigo_material, nome) VALUES (902, 'PEDAGIO')"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_componente_transporte (id_cte_componente_transporte, codigo_material) VALUES (1, 901)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_componente_transporte (id_cte_componente_transporte, codigo_material) VALUES (2, 902)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_servico_componente (id_cte_servico_componente, id_cte, id_cte_componente_transporte, valor) VALUES (1, 8601, 1, 300)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_servico_componente (id_cte_servico_componente, id_cte, id_cte_componente_transporte, valor) VALUES (2, 8601, 2, 50)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_servico_componente (id_cte_servico_componente, id_cte, id_cte_componente_transporte, valor) VALUES (3, 8690, 2, 70)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_unidade_medida (codigo_unidade, tipo_medida) VALUES ('01', 'PESO BRUTO')"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, tipo_medida, quantidade) VALUES (1, 8601, '01', 'KG', 850)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, uf, capacidade_kg, tipo_propriedade_veiculo) VALUES (1, 8601, 'ABC1D23', 'SP', 30000, 'P')"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf) VALUES (1, 8601, 'JOSE DA SILVA', '111.222.333-44')")})
            db->Execute(sql);
        tx2 = TX2CTe(db.get());
        tx2.exibirLog = [this](const QString& t, const QColor& c) {
            log << (c == QColor(255, 0, 0) ? QStringLiteral("R:") : QStringLiteral("K:")) + t;
        };
    }

    TCTe gerar(int id = 8601)
    {
        TCTe te;
        te.id_cte = id;
        tx2.gerarTX2CTe(te);
        return te;
    }
    // The lines from the first one starting with `de` to the first `ate` after it, both included.
    static QStringList trecho(const QStringList& l, const QString& de, const QString& ate)
    {
        const int i = l.indexOf(de);
        if (i < 0)
            return {};
        const int j = l.indexOf(ate, i);
        return l.mid(i, j < 0 ? -1 : j - i + 1);
    }
    static QStringList comPrefixo(const QStringList& l, const QStringList& prefixos)
    {
        QStringList r;
        for (const QString& s : l)
            for (const QString& p : prefixos)
                if (s.startsWith(p + u'='))
                    r << s;
        return r;
    }
    // The manager's own check: converted, signed, against the CT-e and road-modal schemas.
    static QString falhaEsquema(const QStringList& linhas)
    {
        try {
            return talvo::test::FakeEdocManager::receberCTe(QStringLiteral("Formato=tx2\r\n") + linhas.join(QStringLiteral("\r\n")))
                .falhaEsquema;
        } catch (const fiscalkit::KitError& e) {
            return e.text();
        }
    }
    void executa(const QString& sql) { db->Execute(sql); }

    std::unique_ptr<db::Database> db;
    TX2CTe tx2{nullptr};
    QStringList log;
};

inline std::string txt(const QStringList& l) { return l.join(u'\n').toStdString(); }
inline std::string txt(const QString& s) { return s.toStdString(); }

inline QStringList golden(const QString& nome)
{
    QFile f(QString::fromStdString(talvo::test::sourceDir()) + QStringLiteral("/tests/edoc/golden/") + nome);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("(sem golden ") + nome + u')'};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace talvo::edoc::teste_cte
