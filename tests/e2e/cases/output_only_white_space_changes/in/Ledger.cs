using System;
using System.Collections.Generic;
using System.Linq;

namespace Demo.Accounts
{
    /// <summary>A running ledger of signed amounts.</summary>
    public sealed class Ledger
    {
        private readonly List<decimal> entries = new List<decimal>();

        public decimal Balance => entries.Sum();

        public int? LastIndex { get; private set; }

        public void Post(decimal amount)
        {
            if (amount == 0m)
                throw new ArgumentException("zero amount", nameof(amount));
            entries.Add(amount);
            LastIndex = entries.Count - 1;
        }

        public IEnumerable<decimal> Credits()
        {
            foreach (var e in entries)
            {
                if (e > 0) yield return e;
            }
        }

        public static void Main(string[] args)
        {
            var ledger = new Ledger();
            ledger.Post(12.50m);
            ledger.Post(-3m);
            var path = @"C:\temp\ledger.txt";
            string text = $"balance {ledger.Balance:F2} ({ledger.Credits().Count()} credits)";
            Console.WriteLine(text + " -> " + path);
            using (var timer = new System.Diagnostics.Stopwatch())
            {
                lock (ledger) { ledger.Post(1m); }
            }
            Console.WriteLine(ledger.LastIndex ?? -1);
        }
    }
}
