// Reads lines of Chinese and answers each with its words, one after another, separated by spaces:
// the word's part of speech, a colon, and one reading per character separated by commas, such as
// "v:shu3,yi1,shu3". The tone 0 is the neutral one, "*" marks a character that has other readings
// too, and "?" stands for a character with no reading, such as a punctuation mark.
import { add_word as addWord, tag } from 'jieba-wasm';
import { createInterface } from 'node:readline';
import { customPinyin, pinyin } from 'pinyin-pro';

// Phrases that the dictionary misreads. A single sentence can state a reading inline instead.
customPinyin({
  数一数: 'shǔ yī shǔ',
  数数: 'shǔ shù',
  数到: 'shǔ dào',
  数出: 'shǔ chū',
  数起: 'shǔ qǐ',
  着数: 'zhe shǔ',
  再数: 'zài shǔ',
  先数: 'xiān shǔ',
  倒着: 'dào zhe',
  倒着数: 'dào zhe shǔ',
  往右数: 'wǎng yòu shǔ',
  往下数: 'wǎng xià shǔ',
  只拿: 'zhǐ ná',
  桃子: 'táo zi',
  箱子: 'xiāng zi',
  相邻: 'xiāng lín',
  橘子: 'jú zi',
  轮子: 'lún zi',
  饺子: 'jiǎo zi',
  果子: 'guǒ zi',
  旗子: 'qí zi',
  勺子: 'sháo zi',
  稻子: 'dào zi',
  椰子: 'yē zi',
  栗子: 'lì zi',
  种花: 'zhòng huā',
  种树: 'zhòng shù',
  每行: 'měi háng',
  一行: 'yī háng',
  两行: 'liǎng háng',
  几行: 'jǐ háng',
  排行榜: 'pái háng bǎng',
  最长: 'zuì cháng',
  更长: 'gèng cháng',
  一样长: 'yī yàng cháng',
  量一量: 'liáng yī liáng',
  称一称: 'chēng yī chēng',
  爬得: 'pá de',
  当作: 'dàng zuò',
  当成: 'dàng chéng',
  就当: 'jiù dàng',
  扎: 'zā',
  乘得: 'chéng dé',
  除得: 'chú dé',
  再等等: 'zài děng deng',
  豆豆: 'dòu dou',
  谁: 'shéi',
});

// Words that the segmentation library splits in a way that would cut a word of ours in two.
for (const [word, partOfSpeech] of [['一起', 'd'], ['数一数', 'v'], ['豆豆', 'nr']]) {
  addWord(word, 100000, partOfSpeech);
}

const readingsOf = (character) => pinyin(character, { multiple: true, type: 'array' });

for await (const line of createInterface({ input: process.stdin })) {
  const read = pinyin(line, { type: 'all', toneType: 'num', toneSandhi: false, v: true });
  const mark = (one) => (readingsOf(one.origin).length > 1 ? '*' : '');
  const readings = read.map((one) => (one.isZh ? one.pinyin + mark(one) : '?'));
  let at = 0;
  const words = tag(line, false).map(({ word, tag: partOfSpeech }) => {
    const length = [...word].length;
    at += length;
    return `${partOfSpeech}:${readings.slice(at - length, at).join(',')}`;
  });
  console.log(words.join(' '));
}
