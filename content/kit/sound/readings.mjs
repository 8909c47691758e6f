// Reads lines of Chinese and answers each with one reading per character, such as "shu3". The tone
// 0 is the neutral one, "*" marks a character that has other readings too, and "?" one with none.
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
  最长: 'zuì cháng',
  更长: 'gèng cháng',
  一样长: 'yī yàng cháng',
  量一量: 'liáng yī liáng',
  称一称: 'chēng yī chēng',
  爬得: 'pá de',
  扎: 'zā',
  豆豆: 'dòu dou',
  谁: 'shéi',
});

const readingsOf = (character) => pinyin(character, { multiple: true, type: 'array' });

for await (const line of createInterface({ input: process.stdin })) {
  const read = pinyin(line, { type: 'all', toneType: 'num', toneSandhi: false, v: true });
  const mark = (one) => (readingsOf(one.origin).length > 1 ? '*' : '');
  console.log(read.map((one) => (one.isZh ? one.pinyin + mark(one) : '?')).join(' '));
}
