-- The shipped, empty database of Tarsolin. Money columns hold exact amounts as
-- INTEGER ten-thousandths; `tarih` holds ISO dates (yyyy-MM-dd).
PRAGMA page_size = 4096;

CREATE TABLE sifreleme (
  sifresor INTEGER NOT NULL DEFAULT 0,
  sifre    TEXT    NOT NULL DEFAULT ''
);

-- Read and written by position: the column order is part of the contract.
CREATE TABLE firmabilgileri (
  firmaadi    TEXT NOT NULL DEFAULT '',
  yetkilikisi TEXT NOT NULL DEFAULT '',
  adres       TEXT NOT NULL DEFAULT '',
  il          TEXT NOT NULL DEFAULT '',
  ilce        TEXT NOT NULL DEFAULT '',
  telefon     TEXT NOT NULL DEFAULT '',
  fax         TEXT NOT NULL DEFAULT '',
  email       TEXT NOT NULL DEFAULT '',
  web         TEXT NOT NULL DEFAULT '',
  vergid      TEXT NOT NULL DEFAULT '',
  vergino     TEXT NOT NULL DEFAULT ''
);

CREATE TABLE musterikart (
  musterino   INTEGER PRIMARY KEY AUTOINCREMENT,
  musterikodu TEXT NOT NULL DEFAULT '',
  firmaadi    TEXT NOT NULL DEFAULT '',
  adisoyadi   TEXT NOT NULL DEFAULT '',
  telefon1    TEXT NOT NULL DEFAULT '',
  telefon2    TEXT NOT NULL DEFAULT '',
  faks        TEXT NOT NULL DEFAULT '',
  adres       TEXT NOT NULL DEFAULT '',
  aciklama    TEXT NOT NULL DEFAULT '',
  odemegunu   TEXT
);
CREATE INDEX ix_musterikart_musterikodu ON musterikart(musterikodu);
CREATE INDEX ix_musterikart_firmaadi    ON musterikart(firmaadi);
CREATE INDEX ix_musterikart_adisoyadi   ON musterikart(adisoyadi);
CREATE INDEX ix_musterikart_odemegunu   ON musterikart(odemegunu, musterino);

CREATE TABLE son_musterino (
  musterino INTEGER NOT NULL DEFAULT 0
);

-- Money fields a movement kind does not write stay NULL (empty sums count as 0).
CREATE TABLE hareketler (
  hareketno   INTEGER PRIMARY KEY AUTOINCREMENT,
  musterino   INTEGER NOT NULL,
  tarih       TEXT NOT NULL,
  saat        TEXT NOT NULL,
  zaman       TEXT NOT NULL,
  belgeno     TEXT NOT NULL DEFAULT '',
  tarihsaat   TEXT NOT NULL,
  islemtipi   TEXT NOT NULL,
  odemesekli  TEXT NOT NULL DEFAULT '',
  teslimalan  TEXT NOT NULL DEFAULT '',
  teslimyeri  TEXT NOT NULL DEFAULT '',
  aciklama    TEXT NOT NULL DEFAULT '',
  borc        INTEGER,
  alacak      INTEGER,
  toplamtutar INTEGER,
  odenentutar INTEGER
);
-- Balances: one covering index answers every per-customer and grouped sum.
CREATE INDEX ix_hareketler_bakiye     ON hareketler(musterino, borc, alacak);
-- Listings of one customer in each offered order (hareketno is the row id).
CREATE INDEX ix_hareketler_musteri    ON hareketler(musterino);
CREATE INDEX ix_hareketler_tarihsaat  ON hareketler(musterino, tarihsaat);
CREATE INDEX ix_hareketler_belgeno    ON hareketler(musterino, belgeno);
CREATE INDEX ix_hareketler_odemesekli ON hareketler(musterino, odemesekli);
CREATE INDEX ix_hareketler_tarih      ON hareketler(musterino, tarih);
-- Reports over all customers.
CREATE INDEX ix_hareketler_tum_tarih  ON hareketler(tarih);
CREATE INDEX ix_hareketler_tum_islemtipi  ON hareketler(islemtipi);
CREATE INDEX ix_hareketler_tum_odemesekli ON hareketler(odemesekli);
CREATE INDEX ix_hareketler_tum_belgeno    ON hareketler(belgeno);

-- Scratch table of the balance reports, rebuilt by every run.
CREATE TABLE hesapdurumlari (
  musterino   INTEGER,
  musterikodu TEXT,
  firmaadi    TEXT,
  adisoyadi   TEXT,
  telefon1    TEXT,
  telefon2    TEXT,
  faks        TEXT,
  bakiye      INTEGER,
  bakiyetipi  TEXT
);
