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
-- The movement report's sorts by a customer field, in Turkish alphabetical
-- order. The key is built from SQLite's own upper() and replace() only
-- (Turkish upper case, each Turkish letter as its base letter and "~"), so
-- any SQLite program can use the file; the program's queries repeat the
-- expression exactly.
CREATE INDEX ix_musterikart_musterikodu_tr ON musterikart(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(upper(replace(musterikodu,'i','İ')),'ı','I'),'İ','I~'),'ç','C~'),'Ç','C~'),'ğ','G~'),'Ğ','G~'),'ö','O~'),'Ö','O~'),'ş','S~'),'Ş','S~'),'ü','U~'),'Ü','U~'));
CREATE INDEX ix_musterikart_firmaadi_tr    ON musterikart(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(upper(replace(firmaadi,'i','İ')),'ı','I'),'İ','I~'),'ç','C~'),'Ç','C~'),'ğ','G~'),'Ğ','G~'),'ö','O~'),'Ö','O~'),'ş','S~'),'Ş','S~'),'ü','U~'),'Ü','U~'));
CREATE INDEX ix_musterikart_adisoyadi_tr   ON musterikart(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(upper(replace(adisoyadi,'i','İ')),'ı','I'),'İ','I~'),'ç','C~'),'Ç','C~'),'ğ','G~'),'Ğ','G~'),'ö','O~'),'Ö','O~'),'ş','S~'),'Ş','S~'),'ü','U~'),'Ü','U~'));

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
-- Listings of one customer in each offered order (hareketno is the row id);
-- text fields by their Turkish key (as musterikart above).
CREATE INDEX ix_hareketler_musteri    ON hareketler(musterino);
CREATE INDEX ix_hareketler_tarihsaat  ON hareketler(musterino, tarihsaat);
CREATE INDEX ix_hareketler_belgeno_tr    ON hareketler(musterino, replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(upper(replace(belgeno,'i','İ')),'ı','I'),'İ','I~'),'ç','C~'),'Ç','C~'),'ğ','G~'),'Ğ','G~'),'ö','O~'),'Ö','O~'),'ş','S~'),'Ş','S~'),'ü','U~'),'Ü','U~'));
CREATE INDEX ix_hareketler_odemesekli_tr ON hareketler(musterino, replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(upper(replace(odemesekli,'i','İ')),'ı','I'),'İ','I~'),'ç','C~'),'Ç','C~'),'ğ','G~'),'Ğ','G~'),'ö','O~'),'Ö','O~'),'ş','S~'),'Ş','S~'),'ü','U~'),'Ü','U~'));
-- A date range of one customer: the rows in their date order, and its sums
-- and count from the index alone.
CREATE INDEX ix_hareketler_tarih      ON hareketler(musterino, tarih, hareketno, borc, alacak);
-- Reports over all customers: every order and header sort of the movement
-- report reads its first rows from an index.
-- A date range over all customers: the rows in their date order, and its
-- count (with the customer) and sums from the index alone.
CREATE INDEX ix_hareketler_tum_tarih  ON hareketler(tarih, hareketno, musterino, borc, alacak);
CREATE INDEX ix_hareketler_tum_saat   ON hareketler(saat);
CREATE INDEX ix_hareketler_tum_borc   ON hareketler(borc);
CREATE INDEX ix_hareketler_tum_alacak ON hareketler(alacak);
CREATE INDEX ix_hareketler_tum_islemtipi_tr  ON hareketler(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(upper(replace(islemtipi,'i','İ')),'ı','I'),'İ','I~'),'ç','C~'),'Ç','C~'),'ğ','G~'),'Ğ','G~'),'ö','O~'),'Ö','O~'),'ş','S~'),'Ş','S~'),'ü','U~'),'Ü','U~'));
CREATE INDEX ix_hareketler_tum_odemesekli_tr ON hareketler(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(upper(replace(odemesekli,'i','İ')),'ı','I'),'İ','I~'),'ç','C~'),'Ç','C~'),'ğ','G~'),'Ğ','G~'),'ö','O~'),'Ö','O~'),'ş','S~'),'Ş','S~'),'ü','U~'),'Ü','U~'));
CREATE INDEX ix_hareketler_tum_belgeno_tr    ON hareketler(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(upper(replace(belgeno,'i','İ')),'ı','I'),'İ','I~'),'ç','C~'),'Ç','C~'),'ğ','G~'),'Ğ','G~'),'ö','O~'),'Ö','O~'),'ş','S~'),'Ş','S~'),'ü','U~'),'Ü','U~'));
CREATE INDEX ix_hareketler_tum_aciklama_tr   ON hareketler(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(upper(replace(aciklama,'i','İ')),'ı','I'),'İ','I~'),'ç','C~'),'Ç','C~'),'ğ','G~'),'Ğ','G~'),'ö','O~'),'Ö','O~'),'ş','S~'),'Ş','S~'),'ü','U~'),'Ü','U~'));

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
