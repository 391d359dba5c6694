// The spelling the program compares: A-Z with umlauts and sharp s spelled out,
// other accents dropped, blanks, hyphens, dots and apostrophes removed.
// Returns null for anything shorter than two letters or with other characters.
export function norm(text) {
  let s = text.normalize('NFC').replace(/ẞ/g, 'SS').replace(/ß/g, 'ss')
    .replace(/Ä/g, 'AE').replace(/Ö/g, 'OE').replace(/Ü/g, 'UE')
    .replace(/ä/g, 'ae').replace(/ö/g, 'oe').replace(/ü/g, 'ue');
  s = s.normalize('NFD').replace(/\p{M}/gu, '');
  s = s.replace(/æ/g, 'ae').replace(/Æ/g, 'AE').replace(/œ/g, 'oe').replace(/Œ/g, 'OE');
  s = s.replace(/[\s\-.'’]/g, '').toUpperCase();
  return /^[A-Z]{2,}$/.test(s) ? s : null;
}
