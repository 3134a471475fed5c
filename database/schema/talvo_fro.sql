-- Schema TALVO_FRO: the fleet.

-- Vehicles (equipment of the fleet register). Loads and freight bills refer to a
-- vehicle as CODIGO_VEICULO = CODIGO_EQUIPAMENTO. ATIVO_INATIVO: A active, I not.
CREATE TABLE talvo_fro.equipamento (
  codigo_equipamento         NUMBER(10) NOT NULL,
  descricao                  VARCHAR2(100),
  numero_placa               VARCHAR2(8),
  uf_placa                   VARCHAR2(2),
  id_cidade_placa            NUMBER(10),
  placa_carreta              VARCHAR2(8),
  marca                      VARCHAR2(30),
  tipo_rodado                VARCHAR2(2),
  rntrc                      VARCHAR2(20),
  sequencial_transportadora  NUMBER(10),
  ativo_inativo              VARCHAR2(1) DEFAULT 'A',
  codigo_marca               NUMBER(10),
  id_integracao_trafegus     VARCHAR2(30),
  -- owner and fleet type; asset number and tare; the route provider's id of the vehicle
  codigo_proprietario        NUMBER(10),
  codigo_tipo_frota          NUMBER(10),
  numero_patrimonio          VARCHAR2(20),
  tara_kg                    NUMBER(15,3),
  id_integracao_ravex        VARCHAR2(60),
  -- the vehicle's tracker: number, maker id and communication type id (Apisul's ids)
  numero_rastreador              VARCHAR2(30),
  id_fabricante_rastreador       NUMBER(10),
  id_tipo_comunicacao_rastreador NUMBER(3),
  -- the fuel the vehicle takes (a material), named on its fuelling orders
  codigo_material                NUMBER(10),
  CONSTRAINT pk_equipamento PRIMARY KEY (codigo_equipamento)
);

-- Vehicle brands.
CREATE TABLE talvo_fro.marca (
  codigo_marca  NUMBER(10) NOT NULL,
  descricao     VARCHAR2(60),
  CONSTRAINT pk_marca PRIMARY KEY (codigo_marca)
);

-- Vehicle owners (the carriers of the fleet register).
CREATE TABLE talvo_fro.proprietario (
  codigo_proprietario  NUMBER(10) NOT NULL,
  descricao            VARCHAR2(100),
  cnpj_cpf             VARCHAR2(20),
  id_integracao_ravex  VARCHAR2(60),
  CONSTRAINT pk_proprietario PRIMARY KEY (codigo_proprietario)
);

-- Fleet types: capacities in cubic metres and kilograms.
CREATE TABLE talvo_fro.tipo_frota (
  codigo_tipo          NUMBER(10) NOT NULL,
  descricao            VARCHAR2(60),
  capacidade_m3        NUMBER(15,3),
  capacidade_kg        NUMBER(15,3),
  id_integracao_ravex  VARCHAR2(60),
  CONSTRAINT pk_tipo_frota PRIMARY KEY (codigo_tipo)
);
